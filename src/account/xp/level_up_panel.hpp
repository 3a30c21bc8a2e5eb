#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/ui/dialog.hpp"
#include "engine/ui/particles.hpp"

namespace orlimar {

struct LevelUpView {
  Dialog& dialog;
  Node& rays;
  Node& badge;
  Label& crowmTextOne;
  Image& playerImage;
  Label& coinAmountText;
  Label& playerTotalCoinText;
  Node& coinHolderOne;
  Node& coinHolderTwo;
  Node& coinTargetPosition;
  Button& collectButton;
  Particles& confetti;
};

LevelUpView BuildLevelUpView(Node& parent);

// Counts up the coins for the levels passed, and pays them once: when they are collected, or when the lobby goes.
class LevelUpPanel : public Component {
 public:
  // Builds its dialog under the node.
  explicit LevelUpPanel(Node& node);

  // Nothing happens unless `level` is above `previous`.
  void ShowLevelUpAnim(int previous, int level);
  bool IsOpen() const { return view.dialog.IsOpen(); }

 private:
  void OnDestroy() override { Pay(); }
  void Pay();
  Routine CountLevels(int previous, int level);
  void LevelUpAnimSound();
  void CoinFlyByAnimation();
  void CoinLanded();
  void HideLevelUpAnim();

  LevelUpView view;
  AudioSource coinAudioSrc;
  int owed = 0;
  // As far as it has been counted up.
  int gift = 0;
  int balanceBefore = 0;
  int coinsLanded = 0;
};

}  // namespace orlimar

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

// Counts up the coins for the levels passed, and pays them when they are collected.
class LevelUpPanel : public Component {
 public:
  // Builds its dialog under the node.
  explicit LevelUpPanel(Node& node);

  // The coins for leaving a level.
  static constexpr int LevelPassGiftCoinAmount(int levelNo) { return 200 * levelNo + 800; }

  // Nothing happens unless `level` is above `previous`.
  void ShowLevelUpAnim(int previous, int level);
  bool IsOpen() const { return view.dialog.IsOpen(); }

  // The wallet has grown by the gift, and the panel has closed: time to redraw coin texts.
  Signal<> collected;

 private:
  Routine CountLevels(int previous, int level);
  void LevelUpAnimSound();
  void CoinFlyByAnimation();
  void CoinLanded();
  void HideLevelUpAnim();

  LevelUpView view;
  AudioSource coinAudioSrc;
  int gift = 0;
  int balanceBefore = 0;
  int coinsLanded = 0;
};

}  // namespace orlimar

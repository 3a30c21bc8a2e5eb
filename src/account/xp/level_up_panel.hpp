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
// Until then the levels owed are kept on the device, so that a lobby left or an app closed before the panel opens
// loses nothing: a later lobby shows them.
class LevelUpPanel : public Component {
 public:
  static constexpr const char* kOwedKey = "LevelGiftOwed";

  // Builds its dialog under the node.
  explicit LevelUpPanel(Node& node);

  // The gifts of the levels from `previous` up to `level` are owed, together with any owed already. Nothing happens
  // unless `level` is above `previous`.
  void Owe(int previous, int level);
  // Opens the panel for what is owed, unless nothing is, or the panel has it already.
  void ShowOwedGift();
  bool IsOpen() const { return view.dialog.IsOpen(); }

 private:
  void OnDestroy() override { Pay(); }
  // The first level left and the level reached, if any are owed.
  std::optional<std::pair<int, int>> Owed() const;
  void ShowLevelUpAnim(int previous, int level);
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

#pragma once

#include "lobby/coin_display.hpp"
#include "lobby/rewards/wheel_view.hpp"

namespace orlimar {

// The reward wheel: a free spin a day, and two more for adverts.
class SpinWheelSystem : public Singleton<SpinWheelSystem> {
 public:
  static constexpr float spinDuration = 10;

  struct SpinWheelPieceData {
    int probability = 0;
    Sprite sprite;
    int value = 0;
  };

  // `readyBadge` is shown while a spin is on offer.
  SpinWheelSystem(Node& root, CoinDisplay& coins, Node& readyBadge);

  void OpenSpinWheelPanel();
  // Nothing happens from the press of Spin until the coins have landed.
  void CloseSpinWheelPanel(float delay);
  bool IsShown() const { return view.dialog.IsActive(); }
  // Offers the spin, or shows the wait.
  void UpdateWheelTimer();

  std::array<SpinWheelPieceData, WheelView::sliceCount> spinWheelPieceData;
  // After every spin, with the time text that was stored.
  Signal<const std::string&> OnWheelSpin;

 private:
  void Start() override;
  void OnDestroy() override;

  void ShowSpinButton();
  void HideSpinButtonWithAd();
  // Today's count, which starts at 1.
  int CountOfWatchAdButtonClick();
  std::string WatchAdCountKey() const;
  bool GetIsAdWatched() const;
  void SetIsAdWatched(bool value);
  void OnClickWatchAd();

  void OnClickSpin();
  Routine Spin(int sliceIndex);
  void Tick();
  void CompleteSpin(int prize);
  void ShowBestPrize();
  Routine ClosePanel(float delay);

  WheelView view;
  CoinDisplay& coins;
  Node& readyBadge;
  AudioSource tickSound;
  RoutineHandle closing;
  float prevZRot = 0;
  float tickAngle = WheelView::kSliceDegrees / 2;
  // From the press until the prize is decided, and until its coins have landed.
  bool isSpinComplete = true;
  bool isSpinning = false;
  bool spinIsForAdvert = false;
};

}  // namespace orlimar

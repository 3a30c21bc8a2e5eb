/*
 * Moves a captioned bar up into view and fades it out again. Both motions are routines started
 * through Play, which ends whatever was still moving, so that a new notice can interrupt an old
 * one at any point. The bar moves inside a track, and its heights are measured from there.
 */
#include "games/poker/notification_bar.hpp"

#include "games/poker/table_layout.hpp"

namespace orlimar::poker {
namespace {

constexpr Vec2 kSize{600, 52};
constexpr float kX = -320;
constexpr float kShownY = 180;
constexpr float kRestingY = 100;
constexpr float kPlateOpacity = 0.75f;
constexpr float kDropSeconds = 0.1f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kRiseSeconds = 0.5f;
constexpr float kRestSeconds = 0.2f;
constexpr PlateStyle kLook{.top = theme::kPlateColor, .radius = kRound, .border = theme::kGold, .borderWidth = 1};

Node& AddTrack(Node& root) {
  // The track lies 180 below the bottom row, so the bar is out of sight at height 0 and level with
  // that row at kShownY.
  return AddGroup(root, "notification_track", At(kX, kBottomRow - kShownY).From(anchor::kBottom));
}

}  // namespace

NotificationBar::NotificationBar(Node& root)
    : Component(root),
      bar(Hidden(AddGroup(AddTrack(root), "notification_bar", At({0, 0}, kSize)))),
      plate(AddPlate(bar, "plate", Filling(), kLook)),
      text(AddLabel(bar, "notification", At(0, 0, kSize.x - 40, kSize.y), theme::kStrong.Sized(22))) {}

void NotificationBar::ShowNotificationBarAnimation() { Play(Rise()); }

void NotificationBar::ResetBackValue_Invoke() { Play(Leave()); }

void NotificationBar::Play(Routine motion) {
  // The routine is stopped before its tweens are killed. Left running, an older Rise or Leave
  // could go on to start new tweens or switch the bar on or off under the new motion.
  running.Stop();
  for (const Node* part : std::initializer_list<Node*>{&bar, &plate, &text}) Tween::KillAll(*part);
  running = StartRoutine(std::move(motion));
}

// Only the plate's tween is returned. The text fades over the same time, so waiting for one covers
// both.
Tween NotificationBar::FadeBoth(float plateOpacity, float textOpacity, float seconds) {
  FadeTo(text, textOpacity, seconds).Ease(ease::Linear);
  return FadeTo(plate, plateOpacity, seconds);
}

Routine NotificationBar::Rise() {
  // Hidden for the 0.1 s in which it drops to the start and turns clear, so an interrupted notice
  // is not seen jumping back. Then it fades in within 0.3 s while still rising for 0.5 s.
  bar.SetActive(false);
  MoveYTo(bar, 0, kDropSeconds).Ease(ease::Linear);
  co_await FadeBoth(0, 0, kDropSeconds);
  bar.SetActive(true);
  FadeBoth(kPlateOpacity, 1, kFadeSeconds);
  MoveYTo(bar, kShownY, kRiseSeconds).Ease(ease::Linear);
}

Routine NotificationBar::Leave() {
  co_await FadeBoth(0, 0, kFadeSeconds);
  bar.SetActive(false);
  MoveYTo(bar, kRestingY, kRestSeconds).Ease(ease::Linear);
}

}  // namespace orlimar::poker

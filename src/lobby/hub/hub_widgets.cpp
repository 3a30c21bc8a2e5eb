/*
 * Supplies the pieces that several lobby panels share: round and framed faces, a pair of tabs, a
 * note for empty lists and slow fades for dialogs. The note and the fades stop whatever animation
 * is still running before they set a new state, so calls may interrupt one another.
 */
#include "lobby/hub/hub_widgets.hpp"

#include "account/profile/faces.hpp"

namespace orlimar {
namespace {

constexpr float kFaceShareOfFrame = 0.82f;
constexpr float kSpinSeconds = 1.1f;
constexpr float kFadeInSeconds = 0.7f;
constexpr float kFadeOutSeconds = 0.5f;

constexpr ButtonStyle kTab{theme::kWell, theme::kStrong.Colored(theme::kMuted)};
constexpr ButtonStyle kChosenTab{theme::kChosenRow, theme::kStrong.Colored(theme::kGoldTop)};

}  // namespace

Image& AddFace(Node& parent, std::string name, Vec2 position, float side) {
  return AddImage(parent, std::move(name), At(position, {side, side}), kDefaultAvatar)
      .SetFit(Fit::kCover)
      .SetCornerRadius(kRound);
}

Portrait AddPortrait(Node& parent, Vec2 position, float side) {
  // The picture is added before the frame, at the same centre. A side of 100 gives a face 82
  // across.
  return {.picture = AddFace(parent, "picture", position, side * kFaceShareOfFrame),
          .frame = AddImage(parent, "frame", At(position, {side, side}), "frames/0")};
}

Button& AddTab(Node& parent, std::string name, const Placement& where, Caption caption) {
  return AddButton(parent, std::move(name), where, kTab, std::move(caption));
}

// Changes the look alone. Showing the matching page is up to the caller.
void ShowChosenTab(Button& chosen, Button& other) {
  chosen.SetStyle(kChosenTab);
  other.SetStyle(kTab);
}

EmptyNote::EmptyNote(Node& parent, std::string name)
    : Node(parent, std::move(name)),
      icon(AddImage(*this, "icon", At(0, 70, 72, 72))),
      text(AddLabel(*this, "why", At(0, -25, 380, 100), theme::kBody.Sized(22).Colored(theme::kMuted))) {
  icon.SetTint(theme::kMuted);
}

void EmptyNote::Say(Sprite picture, Caption why) {
  spinning.Kill();
  // The icon is reused, so a spin stopped halfway would leave the next picture tilted.
  icon.SetRotation(0);
  icon.SetSprite(std::move(picture));
  SetCaption(text, std::move(why));
  SetActive(true);
}

void EmptyNote::SayWaiting(Caption what) {
  Say("icons/spinner", std::move(what));
  // Started after Say, which would stop it. The linear pace keeps the repeated turns even.
  spinning = RotateBy(icon, -360, kSpinSeconds).Ease(ease::Linear).Loops(kForever);
}

void EmptyNote::SayOffline() {
  Say("icons/offline",
      {"You are not connected. This list needs the internet.", "সংযোগ নেই। এই তালিকা দেখতে ইন্টারনেট লাগবে।"});
}

void FadeDialogIn(Dialog& dialog) {
  // A fade-out still under way would end by switching the dialog off again.
  Tween::KillAll(dialog);
  // Only a hidden dialog starts from clear. One caught halfway through leaving continues from the
  // opacity it has.
  if (!dialog.IsActive()) dialog.SetOpacity(0);
  dialog.SetActive(true);
  dialog.SetBlocksTouches(true);
  FadeTo(dialog, 1, kFadeInSeconds);
}

void FadeDialogOut(Dialog& dialog) {
  Tween::KillAll(dialog);
  dialog.SetBlocksTouches(false);
  FadeTo(dialog, 0, kFadeOutSeconds).OnComplete([&dialog] { dialog.SetActive(false); });
}

}  // namespace orlimar

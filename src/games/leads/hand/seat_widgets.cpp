#include "games/leads/hand/seat_widgets.hpp"

#include <cmath>

#include "services/language/caption.hpp"

namespace orlimar::leads {
namespace {

constexpr float kShinePause = 0.7f;
constexpr Color kHalfTimeColor = Rgb(0xffd23f);

// The mute button mirrors the gift button, a little further out, where the timer's ring leaves its mark whole. The
// seconds take the place of the dealer mark.
constexpr float kMuteShift = 5;
Placement MutePlace(const SeatView& seat) {
  const Vec2 gift = seat.giftButton.Position();
  return At({-gift.x - std::copysign(kMuteShift, gift.x), gift.y}, seat.giftButton.Size());
}
Placement SecondsPlace(const SeatView& seat) { return At(seat.dealerMark.Position() * Vec2(1.6f, 0.9f), {54, 26}); }

Color TimerColor(float share) {
  return share > 0.5f ? Lerp(kHalfTimeColor, theme::kGreen, 2 * share - 1)
                      : Lerp(theme::kRedSuit, kHalfTimeColor, 2 * share);
}

ParticleStyle ReadySparks() { return {.colors = {theme::kGreen, kWhite}, .seconds = 0.7f, .speed = 130, .burst = 16}; }

}  // namespace

SeatWidgets& AddSeatWidgets(SeatView& seat) {
  SeatWidgets& widgets = seat.AddChild<SeatWidgets>("seat_widgets", {}, seat);
  // Behind the portrait, so that no button hides the timer's ring.
  widgets.SetSiblingIndex(seat.portrait.SiblingIndex());
  seat.giftButton.SetSiblingIndex(seat.portrait.SiblingIndex());
  return widgets;
}

SeatWidgets::SeatWidgets(Node& parent, std::string name, SeatView& seat)
    : Node(parent, std::move(name)),
      seat(seat),
      profileButton(AddButton(*this, "profile_button", At({0, 0}, seat.picture.Size()), theme::kBare)),
      muteButton(AddIconButton(*this, "mute_button", MutePlace(seat), "icons/speaker")),
      // On the seat itself, over the portrait's ring, which would otherwise cut into the seconds.
      secondsPlate(Hidden(AddPlate(seat, "timer", SecondsPlace(seat), theme::kPill))),
      secondText(AddLabel(secondsPlate, "seconds", At(-8, 0, 26, 24), theme::kStrong.Sized(17))),
      readyParticle(AddChild<Particles>("ready_sparks", At({0, 0}, seat.picture.Size()), ReadySparks())) {
  AddLabel(secondsPlate, "seconds_title", At(13, -1, 18, 22), theme::kCaption.Sized(14), Caption{"s", "সে"});
  LocalDigits(secondText);
  profileButton.face.SetActive(false);
  seat.giftButton.SetActive(true);
}

void SeatWidgets::ShowTimer(int secondsLeft, int wholeSeconds) {
  const float share = static_cast<float>(secondsLeft) / static_cast<float>(wholeSeconds);
  seat.ring.SetFill(share);
  seat.ring.SetTint(TimerColor(share));
  secondText.SetText(std::to_string(secondsLeft));
  secondsPlate.SetActive(true);
}

void SeatWidgets::HideTimer() {
  seat.ring.Stop();
  secondsPlate.SetActive(false);
}

void SeatWidgets::ShowSorting() { seat.badge.Show(Caption{"Sorting", "সাজাচ্ছে"}, theme::kBluePill); }

void SeatWidgets::ShowReadyText() { seat.badge.Show(Caption{"Ready", "প্রস্তুত"}, theme::kGreenPill); }

void SeatWidgets::ShowReady() {
  ShowReadyText();
  if (!readyParticle.IsPlaying()) readyParticle.Play();
}

void SeatWidgets::SetShining(bool shining) {
  if (shining == shine.IsActive()) return;
  if (shining) {
    shine = seat.frame.ShineEvery(kShinePause);
    return;
  }
  shine.Kill();
  seat.frame.Shine().Complete();  // wipes a band that was half-way across
}

void SeatWidgets::ShowMuted(bool muted) { muteButton.SetIcon(muted ? "icons/speaker_off" : "icons/speaker"); }

}  // namespace orlimar::leads

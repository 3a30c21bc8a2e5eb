/*
 * Turns what is known of a seat's player into what the seat shows. The states of a deal go
 * straight to the seat widgets, while the flag and the voice ring are added here and stay hidden
 * until they are first needed. The ring's active state doubles as the mark that a pulse is
 * running, and StopPulse clears it.
 */
#include "games/leads/online/seat/player_visual.hpp"

#include "account/profile/country_flags.hpp"
#include "account/profile/faces.hpp"

namespace orlimar::leads {
namespace {

constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.25f;
constexpr Vec2 kFlagPlace{27, -32};
constexpr Vec2 kFlagSize{27, 18};
constexpr char kVoiceActive[] = "icons/mic";

Plate& AddVoiceRing(SeatView& seat) {
  const PlateStyle look{
      .top = theme::kGreen.WithAlpha(0.35f), .radius = kRound, .border = theme::kGreen, .borderWidth = 3};
  Plate& ring = AddPlate(seat.portrait, "voice_ring", At({0, 0}, seat.frame.Size()), look);
  ring.SetSiblingIndex(0);
  return Hidden(ring);
}

// On the frame's lower edge, on the mute button's side.
Image& AddFlag(SeatView& seat) {
  // A gift button left of the centre puts the flag at (27, -32), and one on the right at (-27,
  // -32).
  const float side = seat.giftButton.Position().x < 0 ? 1 : -1;
  Image& flag = AddImage(seat, "flag", At(kFlagPlace * Vec2(side, 1), kFlagSize)).SetCornerRadius(3);
  AddPlate(flag, "rim", Filling(-1), theme::Ring(kWhite, 1.5f, 4));
  return Hidden(flag);
}

}  // namespace

OnlinePlayerVisual::OnlinePlayerVisual(Node& node, SeatView& seat)
    : Component(node),
      seat(seat),
      widgets(AddSeatWidgets(seat)),
      AudioEnergyVisualizer(AddVoiceRing(seat)),
      PlayerFlag(AddFlag(seat)) {}

void OnlinePlayerVisual::OnStartOfARound() {
  widgets.ShowSorting();
  widgets.SetShining(false);
}

void OnlinePlayerVisual::OnPlayerReady() {
  widgets.ShowReady();
  widgets.SetShining(true);
}

void OnlinePlayerVisual::ShowState(bool ready) { ready ? widgets.ShowReadyText() : widgets.ShowSorting(); }

void OnlinePlayerVisual::ShowCountry(int countryCode) {
  ShowFlag(PlayerFlag, countryCode);
  PlayerFlag.SetActive(true);
}

void OnlinePlayerVisual::KeepFrame(int frameIndex) {
  // An index beyond the list leaves -1 in place, so a later valid frame can still be taken. After
  // that, the profile can be announced again with each deal without changing the frame.
  if (PlayerBorderIndex != -1 || frameIndex >= std::ssize(HazariPlayersCountryFlag::Instance()->FramesUrl)) return;
  PlayerBorderIndex = frameIndex;
  ShowFrame(seat.frame, frameIndex);
}

void OnlinePlayerVisual::ShowSpeaking(bool speaking) {
  if (!speaking) return ShowMuted(false);
  // A second routine would scale the same ring against the first, and only the newer one could be
  // stopped through lastVoiceCoroutine.
  if (AudioEnergyVisualizer.IsActive()) return;
  widgets.muteButton.SetIcon(kVoiceActive);
  AudioEnergyVisualizer.SetActive(true);
  lastVoiceCoroutine = StartRoutine(PulseVoice());
}

void OnlinePlayerVisual::ShowMuted(bool muted) {
  StopPulse();
  widgets.ShowMuted(muted);
}

// One beat takes 0.75 seconds: a quarter each to grow, to hold and to shrink. The loop has no end
// of its own and runs until StopPulse.
Routine OnlinePlayerVisual::PulseVoice() {
  while (true) {
    co_await ScaleTo(AudioEnergyVisualizer, kPulseScale, kPulseSeconds);
    co_await Seconds(kPulseSeconds);
    co_await ScaleTo(AudioEnergyVisualizer, 1, kPulseSeconds);
  }
}

void OnlinePlayerVisual::StopPulse() {
  // The routine goes first, so that it cannot begin another tween once the tweens are killed. A
  // killed tween may leave the ring between 1 and 1.2, hence the reset of the scale.
  lastVoiceCoroutine.Stop();
  Tween::KillAll(AudioEnergyVisualizer);
  AudioEnergyVisualizer.SetScale(1);
  AudioEnergyVisualizer.SetActive(false);
}

}  // namespace orlimar::leads

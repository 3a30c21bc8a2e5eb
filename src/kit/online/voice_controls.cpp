/*
 * Builds the microphone and speaker buttons and animates the hint to talk. The pulse is a routine
 * that repeats while DoLoopTween is true, and it moves only the outer ring and the opacity of the
 * glow group.
 */
#include "kit/online/voice_controls.hpp"

#include "services/language/caption.hpp"

namespace orlimar {
namespace {

constexpr float kButtonX = 32;
constexpr float kGlowScale = 1.35f;
constexpr float kGrowSeconds = 0.75f;
constexpr float kGlowOpacity = 0.85f;
constexpr float kFadeSeconds = 1.15f;

}  // namespace

VoiceControls::VoiceControls(Node& parent, std::string name)
    : Node(parent, std::move(name)),
      GlowFade(AddGroup(*this, "talk_glow", At({-kButtonX, 0}, theme::kIconButtonSize))),
      GlowCircle1(AddPlate(GlowFade, "inner", Filling(-2), theme::Glow(theme::kGreen, kRound, 10))),
      GlowCircle2(AddPlate(GlowFade, "outer", Filling(), theme::Ring(theme::kGreen.WithAlpha(0.7f), 2))),
      TapHereToTalkText(AddPlate(*this, "talk_hint", At(0, 52, 132, 28), theme::kGreenPill)),
      MicrophoneToggleButton(AddIconButton(*this, "microphone", At(-kButtonX, 0), "icons/mic_off")),
      SpeakerToggleButton(AddIconButton(*this, "speaker", At(kButtonX, 0), "icons/speaker")) {
  AddLabel(TapHereToTalkText, "talk_hint_text", At(0, 0, 120, 26), theme::kStrong.Sized(15),
           Caption{"Tap here to talk", "কথা বলতে চাপুন"});
  SetActive(false);
}

void VoiceControls::ShowMicrophone(bool on) {
  MicrophoneToggleButton.SetIcon(on ? "icons/mic" : "icons/mic_off").icon.SetTint(on ? theme::kGreen : kWhite);
}

void VoiceControls::ShowSpeaker(bool on) { SpeakerToggleButton.SetIcon(on ? "icons/speaker" : "icons/speaker_off"); }

void VoiceControls::PulseHint() {
  // An earlier pulse and its scale tween must end first, or two of them would drive the same ring
  // from different sizes.
  pulse.Stop();
  Tween::KillAll(GlowCircle2);
  GlowCircle2.SetScale(1);
  pulse = StartRoutine(Pulse());
}

void VoiceControls::StopHint() {
  // The running routine is not cut off but ends with its current turn. Nothing sets DoLoopTween
  // again, so a later PulseHint shows the ring for one turn, without the hint text or the inner
  // circle.
  for (Node* part : {&TapHereToTalkText, &GlowCircle1, &GlowCircle2}) part->SetActive(false);
  DoLoopTween = false;
}

Routine VoiceControls::Pulse() {
  do {
    GlowCircle2.SetActive(true);
    GlowFade.SetOpacity(1);
    // The fade is not awaited and runs beside the scaling. A turn lasts 0.75 + 0.75 = 1.5 s, with
    // the ring hidden for the second half while it shrinks back.
    FadeTo(GlowFade, kGlowOpacity, kFadeSeconds);
    co_await ScaleTo(GlowCircle2, kGlowScale, kGrowSeconds);
    GlowCircle2.SetActive(false);
    co_await ScaleTo(GlowCircle2, 1, kGrowSeconds);
  } while (DoLoopTween);
}

}  // namespace orlimar

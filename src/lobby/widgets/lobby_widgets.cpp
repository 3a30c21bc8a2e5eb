/*
 * Runs several small lobby widgets: a ring that fills, a frame rate text, a row of profile borders
 * and a fade. The ring, the text and the fade are routines that do one step and then wait, whereas
 * the borders change at once when an index is chosen.
 */
#include "lobby/widgets/lobby_widgets.hpp"

#include <fmt/core.h>

#include "platform/device/preferences.hpp"

namespace orlimar {
namespace {

constexpr float kRingWidth = 6;
constexpr float kMeasureSeconds = 0.1f, kShownSeconds = 0.5f;
constexpr float kCloseEnough = 0.0001f;

}  // namespace

AvatarFill::AvatarFill(Node& node, float worldRadius)
    : Component(node),
      fillImage(AddPlate(node, "fill", At({0, 0}, Vec2(2 * FromWorld(worldRadius))), theme::Ring(kWhite, kRingWidth))),
      activeParticle(node.AddChild<Particles>(
          "tip", {}, ParticleStyle{.size = 14, .seconds = 0.4f, .speed = 50, .burst = 0, .rate = 40})),
      winParticle(node.AddChild<Particles>("win", {}, Sparkles())),
      radius(FromWorld(worldRadius)) {
  fillImage.SetFillMode(FillMode::kClockwise);
  fillImage.SetFill(0);
}

void AvatarFill::Fill() {
  // Without this stop, two runs would set the same ring in turn.
  filling.Stop();
  filling = StartRoutine(Run());
}

Routine AvatarFill::Run() {
  activeParticle.Play();
  for (float time = 0; time < fillDuration; time += DeltaTime()) {
    const float fillAmount = time / fillDuration;
    fillImage.SetFill(fillAmount);
    fillImage.SetTint(fillGradient(fillAmount));
    // At half the time the angle is 90 - 180 = -90, the bottom of the ring.
    activeParticle.SetPosition(Direction(90 - 360 * fillAmount) * radius);
    co_await NextFrame();
  }
  activeParticle.Stop();
}

void FPSCounter::OnPause(bool paused) {
  if (paused) fpsText.SetText("Pause");
}

Routine FPSCounter::Run() {
  while (true) {
    co_await Seconds(kMeasureSeconds);
    // The next frame of positive length that is measured also replaces the pause text.
    if (DeltaTime() > 0) fpsText.SetText(fmt::format("FPS :{:.0f}", 1 / DeltaTime()));
    co_await Seconds(kShownSeconds);
  }
}

void PlayerProfileScript::Start() { SelectedBorderColor(Use<Preferences>().GetInt("SelectedProfileIndex", -1)); }

void PlayerProfileScript::SelectedBorderColor(int index) {
  if (!InRow(index)) return;
  // The old border goes black before the new one goes white, so choosing the same index twice
  // still ends with it white.
  UnSelectedBorderColor(std::exchange(previousSelectedprofilePicIndex, index));
  playerProfileBorder[index]->SetTint(kWhite);
}

void PlayerProfileScript::UnSelectedBorderColor(int index) {
  if (InRow(index)) playerProfileBorder[index]->SetTint(kBlack);
}

Routine FadeIn(Handle<Node> image, float targetAlpha, float fadeRate) {
  // The handle is tested on each pass, since the node may go away while the routine waits.
  while (image && std::abs(image->Opacity() - targetAlpha) > kCloseEnough) {
    // With a rate of 4 and a frame of 0.05 seconds, a fifth of the remaining way is covered.
    image->SetOpacity(Lerp(image->Opacity(), targetAlpha, std::min(fadeRate * image->DeltaTime(), 1.f)));
    co_await NextFrame();
  }
}

}  // namespace orlimar

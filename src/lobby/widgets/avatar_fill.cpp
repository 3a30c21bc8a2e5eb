/*
 * Draws a ring that fills over fillDuration seconds and moves its sparks and colour along with it;
 * a new Fill stops the running one and starts over from empty.
 */
#include "lobby/widgets/avatar_fill.hpp"

namespace orlimar {
namespace {

constexpr float kRingWidth = 6;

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
  filling.Stop();
  filling = StartRoutine(Run());
}

Routine AvatarFill::Run() {
  activeParticle.Play();
  // With a duration of 0 the body is not entered, so the division below cannot be by zero.
  for (float time = 0; time < fillDuration; time += DeltaTime()) {
    const float fillAmount = time / fillDuration;
    fillImage.SetFill(fillAmount);
    fillImage.SetTint(fillGradient(fillAmount));
    // Clockwise from the top: a share of 0 gives 90 degrees, and a quarter gives 0, on the right.
    activeParticle.SetPosition(Direction(90 - 360 * fillAmount) * radius);
    co_await NextFrame();
  }
  activeParticle.Stop();
}

}  // namespace orlimar

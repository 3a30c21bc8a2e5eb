/*
 * Moves, ages and draws a crowd of short-lived sprites. Play throws the burst and starts Run, a
 * routine that steps the particles once a frame and ends when emission has stopped and none are
 * left. Draw reads the state that Run leaves and changes none of it.
 */
#include "engine/ui/particles.hpp"

#include "engine/render/draw_list.hpp"
#include "engine/ui/theme.hpp"

namespace orlimar {
namespace {

constexpr float kFadingShare = 0.35f;

}  // namespace

ParticleStyle Confetti() {
  return {.sprite = "effects/confetti",
          .colors = {theme::kGold, theme::kRed, theme::kGreen, theme::kBlue, kWhite},
          .size = 20,
          .seconds = 2.4f,
          .speed = 720,
          .spread = 110,
          .gravity = 640,
          .spin = 540,
          .burst = 90};
}

ParticleStyle Sparkles() { return {.colors = {theme::kGoldTop, theme::kGold, kWhite}, .seconds = 0.9f, .speed = 170}; }

Particles::Particles(Node& parent, std::string name, ParticleStyle style)
    : Node(parent, std::move(name)),
      style(std::move(style)),
      paint(PicturePaint{this->style.sprite}),
      random(GetRandom().Bits()) {}

void Particles::Play() {
  emitting = style.rate > 0;
  Emit(style.burst);
  // A second Play adds its burst to the particles in the air; a second routine would move them all
  // twice a frame.
  if (!running.IsRunning()) running = StartRoutine(Run());
}

Routine Particles::Run() {
  for (float owed = 0; IsPlaying();) {
    co_await NextFrame();
    const float seconds = DeltaTime();
    for (Particle& particle : particles) {
      particle.velocity.y -= style.gravity * seconds;
      particle.position += particle.velocity * seconds;
      particle.angle += particle.spin * seconds;
      particle.age += seconds;
    }
    // Draw divides by life and counts on age staying below it, or the opacity would fall to 0 or
    // less.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
    // The part of a particle still owed carries over: at 0.75 a frame, four frames emit 0, 1, 1
    // and 1.
    if (emitting && IsShown()) owed += style.rate * seconds;
    Emit(static_cast<int>(owed));
    owed -= std::floor(owed);
  }
}

void Particles::Emit(int count) {
  for (int i = 0; i < count; ++i) {
    // The spread is the whole angle, half to each side: 110 about 90 gives 35 to 145 degrees.
    const Vec2 heading = Direction(style.direction + style.spread * random.Between(-0.5f, 0.5f));
    particles.push_back({.position = Size() * Vec2{random.Between(-0.5f, 0.5f), random.Between(-0.5f, 0.5f)},
                         .velocity = heading * style.speed * random.Between(0.35f, 1),
                         .color = style.colors.empty() ? kWhite : random.Pick(style.colors),
                         .scale = random.Between(0.55f, 1),
                         .angle = random.Between(0, 360),
                         .spin = random.Between(-style.spin, style.spin),
                         .life = style.seconds * random.Between(0.6f, 1),
                         .age = 0});
  }
}

void Particles::Draw(DrawList& list, DrawItem& item) const {
  for (const Particle& particle : particles) {
    // Full until the last 35% of life, then falling evenly: at 80% of it, 0.2 / 0.35 gives 0.57.
    const float opacity = std::min((1 - particle.age / particle.life) / kFadingShare, 1.f);
    list.items.push_back(
        {.paint = &paint,
         .toCanvas = item.toCanvas * Affine::Of(particle.position, particle.angle, Vec2(particle.scale)),
         .size = Vec2(style.size),
         .tint = item.tint * particle.color.WithAlpha(particle.color.a * opacity),
         .clip = item.clip});
  }
}

}  // namespace orlimar

#pragma once

#include <vector>

#include "engine/node.hpp"
#include "engine/render/paint.hpp"

namespace orlimar {

struct ParticleStyle {
  Sprite sprite = "effects/spark";
  std::vector<Color> colors = {kWhite};
  float size = 24;
  float seconds = 1.2f;
  float speed = 260;
  float direction = 90;  // degrees
  float spread = 360;
  float gravity = 0;  // units a second squared, downwards
  float spin = 180;   // degrees a second, at most
  int burst = 30;     // particles at the moment of Play
  float rate = 0;     // particles a second from then until Stop
};

ParticleStyle Confetti();
ParticleStyle Sparkles();

// Small sprites that fly out from anywhere in the node's box and fade.
class Particles : public Node {
 public:
  Particles(Node& parent, std::string name, ParticleStyle style);

  void Play();
  // Those in the air live on.
  void Stop() { emitting = false; }
  bool IsPlaying() const { return emitting || !particles.empty(); }

  void Draw(DrawList& list, DrawItem& item) const override;

 private:
  struct Particle {
    Vec2 position, velocity;
    Color color;
    float scale, angle, spin, life, age;
  };

  Routine Run();
  void Emit(int count);

  ParticleStyle style;
  Paint paint;
  Random random;  // its own, so that a flourish draws only once from the game's chance
  std::vector<Particle> particles;
  RoutineHandle running;
  bool emitting = false;
};

}  // namespace orlimar

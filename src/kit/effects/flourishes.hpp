#pragma once

#include "engine/ui/widgets.hpp"

// The small endless motions that keep a waiting screen alive.
namespace orlimar {

class RotateZ : public Component {
 public:
  RotateZ(Node& node, float degreesASecond) : Component(node), speed(degreesASecond) {}

  float speed;

 private:
  void Update() override { node.SetRotation(std::fmod(node.Rotation() + speed * DeltaTime(), 360.f)); }
};

inline void Pulse(Node& node, float scale, float seconds) {
  ScaleTo(node, scale, seconds).Ease(ease::InOutSine).Loops(kForever, LoopMode::kYoyo);
}

inline void Sway(Node& node, float degrees, float seconds) {
  node.SetRotation(-degrees);
  RotateBy(node, 2 * degrees, seconds).Ease(ease::InOutSine).Loops(kForever, LoopMode::kYoyo);
}

// Slowly turning rays of light, for behind a prize.
inline Image& AddRays(Node& parent, Vec2 position, float side, Color color = theme::kGold.WithAlpha(0.4f)) {
  Image& rays = AddImage(parent, "rays", At(position, Vec2(side)), "effects/rays");
  rays.SetTint(color);
  rays.AddComponent<RotateZ>(-10.f);
  return rays;
}

}  // namespace orlimar

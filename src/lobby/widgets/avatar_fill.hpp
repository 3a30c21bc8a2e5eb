#pragma once

#include "engine/ui/particles.hpp"
#include "engine/ui/widgets.hpp"

namespace orlimar {

// A ring that fills clockwise round its node, with sparks at its tip.
class AvatarFill : public Component {
 public:
  explicit AvatarFill(Node& node, float worldRadius = 1);

  void Fill();
  void PlayWinParticle() { winParticle.Play(); }

  float fillDuration = 3;
  std::function<Color(float)> fillGradient = [](float share) { return Lerp(theme::kGreen, theme::kRed, share); };
  Plate& fillImage;
  Particles& activeParticle;
  Particles& winParticle;

 private:
  Routine Run();

  float radius;
  RoutineHandle filling;
};

}  // namespace orlimar

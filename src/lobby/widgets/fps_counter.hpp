#pragma once

#include "engine/ui/widgets.hpp"

namespace orlimar {

// Shows the frame rate, or that the game is paused.
class FPSCounter : public Component {
 public:
  FPSCounter(Node& node, Label& fpsText) : Component(node), fpsText(fpsText) {}

 private:
  void Start() override { StartRoutine(Run()); }
  void OnPause(bool paused) override;
  Routine Run();

  Label& fpsText;
};

}  // namespace orlimar

#pragma once

#include "engine/stage.hpp"

namespace orlimar {

// Takes the pace of the frames away from the display. The window's loop then keeps to it with a FramePacer.
class ForceFrameRate : public Component {
 public:
  explicit ForceFrameRate(Node& node, float rate = 50) : Component(node), Rate(rate) {}

 private:
  void Start() override { GetStage().targetFrameRate = Rate; }

  float Rate;
};

}  // namespace orlimar

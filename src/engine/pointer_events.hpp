#pragma once

#include "base/signal.hpp"
#include "engine/geometry.hpp"

namespace orlimar {

// All on the canvas.
struct Pointer {
  Vec2 position{0, 0};
  Vec2 pressPosition{0, 0};
  Vec2 delta{0, 0};  // since the last drag notice
};

// A tap raises pressed, released, clicked. A drag raises pressed, dragBegan, dragged..., released, dragEnded.
struct PointerEvents {
  void Clear() {
    for (auto* signal : {&pressed, &released, &clicked, &dragBegan, &dragged, &dragEnded}) signal->Clear();
  }
  bool WantsDrags() const { return dragBegan.HasListeners() || dragged.HasListeners() || dragEnded.HasListeners(); }
  bool WantsTaps() const { return pressed.HasListeners() || released.HasListeners() || clicked.HasListeners(); }

  Signal<const Pointer&> pressed, released, clicked, dragBegan, dragged, dragEnded;
  Signal<bool> hovered;
  // A node that listens to the wheel also takes the wheel and the drags that its descendants do not want.
  Signal<float> wheeled;
};

}  // namespace orlimar

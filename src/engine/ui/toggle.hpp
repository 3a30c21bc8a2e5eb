#pragma once

#include "engine/ui/graphic.hpp"

namespace orlimar {

// An on-off switch.
class Toggle : public Node {
 public:
  static constexpr Vec2 kSize{84, 44};

  Toggle(Node& parent, std::string name, bool on);

  bool IsOn() const { return on; }
  // Raises `changed` if the value is new.
  void SetOn(bool value);
  void SetOnSilently(bool value);

  Signal<bool> changed;

 private:
  Plate& track;
  Plate& knob;
  bool on;
};

}  // namespace orlimar

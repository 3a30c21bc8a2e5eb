#pragma once

#include <functional>

#include "engine/ui/toggle.hpp"

namespace orlimar {

// A switch with one listener, which hears taps but not SetValue.
class ToggleSlider : public Toggle {
 public:
  ToggleSlider(Node& parent, std::string name) : Toggle(parent, std::move(name), false) {
    changed.Connect(*this, [this](bool) { updateEvent.Raise(); });
  }

  void SetValue(bool value) { SetOnSilently(value); }
  void OnToggleClicked() { SetOn(!IsOn()); }
  // Takes the place of the listener before.
  void AddEventListener(std::function<void()> action) { updateEvent.Rebind(*this, std::move(action)); }

  Signal<> updateEvent;
};

}  // namespace orlimar

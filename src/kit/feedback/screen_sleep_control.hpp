#pragma once

#include "engine/component.hpp"
#include "platform/device/device.hpp"

namespace orlimar {

// Keeps the screen from dimming while the app runs.
class ScreenSleepControl : public Component {
 public:
  using Component::Component;

 private:
  void Start() override { Use<Device>().KeepScreenOn(true); }
};

}  // namespace orlimar

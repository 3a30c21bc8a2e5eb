#pragma once

#include "base/clock.hpp"
#include "engine/component.hpp"

namespace orlimar::andar_bahar {

// Sends the person to the lobby after a few seconds without the network, or in the background.
class AbsenceWatch : public Component {
 public:
  using Component::Component;

 private:
  void Update() override;
  void OnPause(bool paused) override;
  std::chrono::seconds SessionTime(WallTime since) const;

  bool netDisconnect = false;
  std::optional<WallTime> currentTimeOnLeave;
};

}  // namespace orlimar::andar_bahar

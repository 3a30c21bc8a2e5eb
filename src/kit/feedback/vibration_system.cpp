/*
 * Starts a vibration on the device and counts frame time until it is over. Vibrate sets the timer
 * and isBusy, and Update clears isBusy once the interval has passed.
 */
#include "kit/feedback/vibration_system.hpp"

#include "platform/device/device.hpp"
#include "services/settings/global_settings.hpp"

namespace orlimar {

bool VibrationSystem::IsOn() const { return GlobalSettings::Instance()->VibrationOn(); }

void VibrationSystem::Vibrate(int milliseconds) {
  if (isBusy || !IsOn()) return;
  // A request for 1000 becomes 600, which the timer counts as 0.6 seconds.
  const int length = std::clamp<int>(milliseconds, MINIMAL, MAX);
  vibrationMonitor = IntervalMonitor(static_cast<float>(length) / 1000);
  isBusy = true;
  Use<Device>().Vibrate(length);
}

void VibrationSystem::Update() {
  if (!isBusy) return;
  vibrationMonitor.timePassed += DeltaTime();
  isBusy = vibrationMonitor.timePassed <= vibrationMonitor.GetInterval();
}

}  // namespace orlimar

/*
 * Makes the services from the chosen folders, then carries two choices over to them: the
 * microphone's answer from the settings, and whether notifications appear on the desktop.
 */
#include "platform/device/device_layer.hpp"

#include "platform/notifications/desktop_notification.hpp"

namespace orlimar {

// Members are made in the order of their declaration in the header, not of this list. `folders`
// has to come first there, since the others read it after `chosen` has been moved from.
DeviceLayer::DeviceLayer(Folders chosen, const Clock& clock, TaskQueue& mainLoop, Desktop& desktop, AudioOutput output)
    : folders(std::move(chosen)),
      lock(folders.data, folders.runtime),
      settings(AppSettings::Load(folders.config)),
      appLinks(lock, settings),
      identity(DeviceIdentity::Load(folders.data)),
      preferences(folders.data),
      telemetry(clock, folders.state),
      device(desktop, mainLoop),
      notifications(clock, folders.state),
      audio(clock, output),
      pictures(mainLoop, folders.cache),
      webFetch(mainLoop) {
  // value() finds an answer here, because Load lets through only the texts that this parser knows,
  // and the default is one of them.
  device.microphoneAnswer = ParsePermissionAnswer(settings.microphonePermission).value();
  if (output == AudioOutput::kSoundCard) notifications.shown.Connect(device, ShowOnDesktop);
}

}  // namespace orlimar

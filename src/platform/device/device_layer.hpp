#pragma once

#include "base/instance_lock.hpp"
#include "engine/audio/audio.hpp"
#include "platform/device/app_links.hpp"
#include "platform/device/app_settings.hpp"
#include "platform/device/device.hpp"
#include "platform/device/device_identity.hpp"
#include "platform/device/folders.hpp"
#include "platform/device/preferences.hpp"
#include "platform/notifications/notifications.hpp"
#include "platform/pictures/pictures.hpp"
#include "platform/pictures/web_fetch.hpp"
#include "platform/telemetry/telemetry.hpp"

namespace orlimar {

// Everything of the machine that one run of the app has, made in the order it is needed.
struct DeviceLayer {
  // Throws StartError. Only with AudioOutput::kSoundCard is there someone to show notifications to.
  DeviceLayer(Folders folders, const Clock& clock, TaskQueue& mainLoop, Desktop& desktop, AudioOutput output);

  // Calls `visit` with each service, for the app to hand them out.
  template <typename Visit>
  void ForEachService(Visit visit) {
    [&](auto&... services) { (visit(services), ...); }(folders, settings, appLinks, identity, preferences, telemetry,
                                                       device, notifications, audio, pictures, webFetch);
  }

  Folders folders;
  InstanceLock lock;
  AppSettings settings;
  AppLinks appLinks;
  DeviceIdentity identity;
  Preferences preferences;
  Telemetry telemetry;
  Device device;
  Notifications notifications;
  Audio audio;
  Pictures pictures;
  WebFetch webFetch;
};

}  // namespace orlimar

#pragma once

#include <optional>
#include <string>

#include "app/online_layer.hpp"
#include "engine/stage.hpp"
#include "platform/device/device_layer.hpp"
#include "platform/rooms/realtime_clients.hpp"

namespace orlimar {

struct AppOptions {
  Folders folders;
  AudioOutput audio = AudioOutput::kSoundCard;
  // In place of the address in the settings file.
  std::optional<std::string> serverAddress;
  // What the app was started with to open, as a desktop passes on a link.
  std::optional<std::string> link;
  // The clock moves only between frames, so whatever follows it has to be stepped on the main loop.
  bool virtualClock = false;
};

// The whole app but its window: the one place where services are made and joined.
class App : public Tracked {
 public:
  // Throws StartError. No scene is loaded before Start.
  App(const AppOptions& options, Clock& clock, Random& random, Desktop& desktop);
  ~App();

  void Start();
  void RunFrame(double seconds);

  // In the background there are no frames: the holder calls TendInBackground about once a second instead.
  void SetInBackground(bool inBackground);
  void TendInBackground();

  // Each may use those above it. The stage comes last, so that its scenes end before any service does.
  TaskQueue mainLoop;
  DeviceLayer device;
  OnlineLayer online;
  RealtimeClients realtime;
  Stage stage;
};

}  // namespace orlimar

/*
 * Joins the layers into one app and drives them frame by frame. Construction hands the layers'
 * services to the stage before the scenes are registered, so that they are in place when Start
 * loads the first scene. In a frame the backend, the built-in server and the links take their turn
 * before the scenes, and the realtime clients after them. In the background a smaller round
 * without scenes takes the place of the frame.
 */
#include "app/app.hpp"

#include "app/scenes.hpp"
#include "services/scenes/scene_names.hpp"

namespace orlimar {
namespace {

// Changes the device layer's own settings in place, so the realtime clients, which are made from
// them later, are given the override too.
AppSettings& WithServer(AppSettings& settings, const AppOptions& options) {
  if (options.serverAddress) settings.serverAddress = *options.serverAddress;
  return settings;
}

// Drawn from a copy, so that the app's own draws are the same wherever its server runs.
std::optional<std::uint64_t> SteppedSeed(const AppOptions& options, Random random) {
  return options.virtualClock ? std::optional(random.Bits()) : std::nullopt;
}

}  // namespace

App::App(const AppOptions& options, Clock& clock, Random& random, Desktop& desktop)
    : device(options.folders, clock, mainLoop, desktop, options.audio),
      online(WithServer(device.settings, options), device.folders, clock, mainLoop, SteppedSeed(options, random)),
      realtime(*online.connector, clock, online.backend, device.audio, device.settings),
      stage(clock, random, mainLoop) {
  device.ForEachService([this](auto& service) { stage.Provide(service); });
  online.ForEachService([this](auto& service) { stage.Provide(service); });
  stage.Provide(realtime.rooms);
  stage.Provide(realtime.voice);
  stage.faults.reported.Connect(*this, [this](const std::string& what) { device.telemetry.ReportError(what); });
  RegisterScenes(stage.scenes);
  if (options.link) device.appLinks.Receive(*options.link);
}

// Quits while the layers still exist, since the members are destroyed only after this body.
App::~App() { stage.Quit(); }

void App::Start() { stage.scenes.Load(scene::kSplash, LoadMode::kSingle); }

void App::RunFrame(double seconds) {
  stage.faults.Contain([this] { online.backend.Update(); });
  online.StepServer();
  stage.faults.Contain([this] { device.appLinks.Collect(); });
  stage.RunFrame(seconds);
  stage.faults.Contain([this] { realtime.Update(); });
  // Comes last, so that what the scenes changed in this frame is flushed with it.
  device.preferences.Flush();
}

void App::SetInBackground(bool inBackground) {
  stage.SetPaused(inBackground);
  device.audio.SetInBackground(inBackground);
  realtime.SetInBackground(inBackground);
  // RunFrame does not come round in the background, so its flush cannot be waited for.
  device.preferences.Flush();
}

void App::TendInBackground() {
  online.StepServer();
  device.appLinks.Collect();
  device.notifications.ShowDue();
}

}  // namespace orlimar

#include "app/app.hpp"

#include "app/scenes.hpp"

namespace orlimar {

App::App(const AppOptions& options, Clock& clock, Random& random, Desktop& desktop)
    : device(options.folders, clock, mainLoop, desktop, options.audio), stage(clock, random, mainLoop) {
  if (options.serverAddress) device.settings.serverAddress = *options.serverAddress;
  device.ForEachService([this](auto& service) { stage.Provide(service); });
  stage.faults.reported.Connect(*this, [this](const std::string& what) { device.telemetry.ReportError(what); });
  RegisterScenes(stage.scenes);
}

App::~App() { stage.Quit(); }

void App::Start() { stage.scenes.Load(kFirstScene, LoadMode::kSingle); }

void App::RunFrame(double seconds) {
  stage.RunFrame(seconds);
  device.preferences.Flush();
}

void App::SetInBackground(bool inBackground) {
  stage.SetPaused(inBackground);
  device.audio.SetInBackground(inBackground);
  device.preferences.Flush();
}

void App::TendInBackground() { device.notifications.ShowDue(); }

}  // namespace orlimar

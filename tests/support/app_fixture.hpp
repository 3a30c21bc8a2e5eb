#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/driver.hpp"
#include "support/temp_folder.hpp"

namespace orlimar {

// The whole app in a fresh home. Its services are there from the start, so a test can preset preferences and listen to
// signals; it then calls one of the Start functions. Any fault that the frame loop contains fails the test.
class AppTest : public testing::Test {
 protected:
  static constexpr const char* kScratchScene = "scratch_game_scene";

  AppTest() { Restart(); }
  // Before the members of a derived fixture go, since scenes may still call on them as they end.
  void TearDown() override { driver.reset(); }

  // As a player does: with the splash.
  void Start() { driver->Start(); }
  void StartAt(const std::string& scene) { driver->StartAt(scene); }
  // An empty scene beside the running services, to build components in.
  Node& StartScratch(const SceneBuilder& build = [](Node&) {}) {
    GetStage().scenes.Register(kScratchScene, build);
    StartAt(kScratchScene);
    return *Handle<Node>(GetStage().scenes.Find(kScratchScene));
  }

  // Quits, and makes the app anew in the same home, from `options`; it waits for a Start function again.
  void Restart(double secondsAway = 0) {
    driver.reset();
    options.secondsAway = secondsAway;
    driver.emplace(options);
    faultListener = GetStage().faults.reported.Subscribe([this](const std::string& what) {
      if (!faultsAllowed) ADD_FAILURE() << "the frame loop contained a fault: " << what;
    });
  }

  Stage& GetStage() { return driver->app.stage; }
  template <typename Service>
  Service& Use() {
    return GetStage().Use<Service>();
  }
  Preferences& Prefs() { return Use<Preferences>(); }

  TempFolder home;
  DriverOptions options{.home = home.Path()};
  bool faultsAllowed = false;
  Subscription faultListener;
  std::optional<Driver> driver;
};

}  // namespace orlimar

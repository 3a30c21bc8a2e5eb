#pragma once

#include <typeindex>
#include <unordered_map>

#include "base/clock.hpp"
#include "base/task_queue.hpp"
#include "engine/faults.hpp"
#include "engine/input.hpp"
#include "engine/life_cycle.hpp"
#include "engine/scenes.hpp"
#include "engine/scheduler.hpp"
#include "engine/survey.hpp"
#include "engine/tween/tween_runner.hpp"

namespace orlimar {

// The running game: its scenes and their frame loop. It knows no window; whoever holds it feeds it time and input, and
// draws what it lists.
class Stage {
 public:
  static constexpr double kFixedStep = 0.02;
  // A stall longer than this does not count as time in the game.
  static constexpr double kLongestFrame = 1.0 / 3;

  // The three are provided as services too.
  Stage(Clock& clock, Random& random, TaskQueue& mainQueue);
  ~Stage();

  // Lets nodes and components reach `service` as Use<Service>(). It has to outlive the stage's scenes.
  template <typename Service>
  void Provide(Service& service) {
    services[typeid(Service)] = &service;
  }
  template <typename Service>
  Service& Use() const {
    return *static_cast<Service*>(FindService(typeid(Service)));
  }

  // In order: posted tasks, a scene operation, input, fixed steps, updates, routines, tweens, `frameEnded`.
  void RunFrame(double seconds);
  double Time() const { return scheduler.Time(); }
  float DeltaTime() const { return deltaTime; }

  // In the background, the holder runs no frames.
  void SetPaused(bool value);
  bool IsPaused() const { return paused; }
  // Asks the holder to end the app.
  void RequestQuit() { quitRequested = true; }
  bool IsQuitRequested() const { return quitRequested; }
  // Tells the components, then destroys the scenes, the newest first. The destructor does it if no one has.
  void Quit();

  // Gives the view the window's shape, with the whole canvas inside it.
  void FitViewTo(Vec2 windowSize);
  Vec2 ViewSize() const { return viewSize; }
  const Survey& TakeSurvey();
  void BuildDrawList(DrawList& list);

  // Frames a second that the window's loop keeps to; 0 leaves the pace to the display.
  float targetFrameRate = 0;

  Faults faults;
  Signal<> frameEnded;
  Signal<Node&> buttonClicked;

 private:
  friend class StageObject;
  friend class Component;
  friend class Node;
  friend class Scenes;
  friend class Tween;

  void* FindService(const std::type_info& type) const;
  void RunFixedSteps(double seconds);
  void Sweep();

  Random& random;
  TaskQueue& mainQueue;
  std::unordered_map<std::type_index, void*> services;
  LifeCycle lifeCycle{faults};
  Scheduler scheduler{faults};
  TweenRunner tweens{faults};
  Survey survey;
  Vec2 viewSize = kCanvasSize;
  float deltaTime = 0;
  double unstepped = 0;
  bool paused = false, quitRequested = false, hasQuit = false;

 public:
  Scenes scenes{*this};
  Input input{*this};
};

}  // namespace orlimar

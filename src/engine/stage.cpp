/*
 * Runs the game frame by frame and hands each stretch of time to the scheduler, the fixed steps,
 * the updates and the tweens in a set order. Scenes and components are reached through members
 * that the stage owns, services through a map keyed by type. Once Quit has run, further frames and
 * pause changes do nothing.
 */
#include "engine/stage.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/render/draw_list.hpp"

namespace orlimar {
namespace {

// Lets a step that rounding leaves a hair short still count.
constexpr double kStepTolerance = 1e-9;

std::string ReadableName(const std::type_info& type) {
  // The demangler allocates with malloc, hence std::free. It gives null on failure, and then the
  // raw name is used.
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
  return name ? name.get() : type.name();
}

}  // namespace

Stage::Stage(Clock& clock, Random& random, TaskQueue& mainQueue) : random(random), mainQueue(mainQueue) {
  Provide(clock);
  Provide(random);
  Provide(mainQueue);
}

Stage::~Stage() { Quit(); }

void* Stage::FindService(const std::type_info& type) const {
  const auto found = services.find(type);
  if (found == services.end()) throw std::logic_error("no one has provided " + ReadableName(type));
  return found->second;
}

void Stage::RunFrame(double seconds) {
  if (hasQuit) return;
  seconds = std::clamp(seconds, 0.0, kLongestFrame);
  deltaTime = static_cast<float>(seconds);
  // The frame number moves first, so a routine that starts waiting later in this frame is stamped
  // with it and not resumed until the next.
  scheduler.BeginFrame(seconds);
  for (const auto& task : mainQueue.TakeAll()) faults.Contain(task);
  scenes.RunNext();
  input.Deliver();
  RunFixedSteps(seconds);
  lifeCycle.Update();
  scheduler.ResumeDue();
  tweens.Advance(seconds);
  lifeCycle.StartNew();
  Sweep();
  faults.Contain([&] { frameEnded.Raise(); });
}

void Stage::RunFixedSteps(double seconds) {
  // The remainder carries over: six frames of 1/60 s run 0, 1, 1, 1, 1 and 1 steps, five for 0.1
  // s.
  for (unstepped += seconds; unstepped >= kFixedStep - kStepTolerance; unstepped -= kFixedStep) {
    input.BeginFixedStep();
    lifeCycle.FixedUpdate();
    input.EndFixedStep();
  }
}

void Stage::Sweep() {
  scheduler.Sweep();
  tweens.Sweep();
  lifeCycle.Sweep();
}

void Stage::SetPaused(bool value) {
  if (hasQuit || std::exchange(paused, value) == value) return;
  if (paused) input.PointerCancel();
  lifeCycle.Pause(paused);
}

void Stage::Quit() {
  // The flag is set before anything is told, so a nested call to Quit returns at once.
  if (std::exchange(hasQuit, true)) return;
  lifeCycle.Quit();
  scenes.UnloadAll();
  scenes.Kept().Destroy();
  // No later frame will sweep.
  Sweep();
}

void Stage::FitViewTo(Vec2 windowSize) {
  if (windowSize.x <= 0 || windowSize.y <= 0) return;
  // The larger ratio keeps the whole canvas in view. A canvas of 100 by 200 in a window of 400 by
  // 400 gives ratios 0.25 and 0.5, so the view is 200 by 200.
  viewSize = windowSize * std::max(kCanvasSize.x / windowSize.x, kCanvasSize.y / windowSize.y);
}

const Survey& Stage::TakeSurvey() {
  survey.Take(scenes.Roots());
  return survey;
}

void Stage::BuildDrawList(DrawList& list) {
  list.viewSize = viewSize;
  list.items.clear();
  TakeSurvey().Draw(list);
}

}  // namespace orlimar

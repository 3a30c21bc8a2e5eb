#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/component.hpp"
#include "engine/faults.hpp"

namespace orlimar {

// Tells a stage's components what happens to them, in the order they were added.
class LifeCycle {
 public:
  explicit LifeCycle(Faults& faults) : faults(faults) {}

  void Add(Component& component);
  // Components added inside `build` are created when it returns, and then started.
  void BuildTogether(const std::function<void()>& build);
  // Sends OnEnable or OnDisable if one is due.
  void Refresh(Component& component);
  // The last added goes first, so that each can still reach what it was built on.
  void Destroy(std::vector<Component*> doomed);

  void StartNew();
  void Update();
  void FixedUpdate();
  void Pause(bool paused);
  void Quit();

  // Keeps a destroyed object's memory until Sweep, as its own code may still be running.
  void Bury(std::unique_ptr<StageObject> object);
  void Sweep();

 private:
  void Create(Component& component);
  template <typename Call>
  void ForEachLive(Call call);

  Faults& faults;
  std::vector<Component*> components;
  std::vector<std::unique_ptr<StageObject>> buried;
  std::uint64_t added = 0;
  bool building = false;
  bool startsDue = false;
};

}  // namespace orlimar

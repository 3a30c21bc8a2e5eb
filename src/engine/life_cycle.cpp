/*
 * Drives components through creation, enabling, start, updates and destruction. Refresh decides
 * whether a component is live, and the passes reach only those that are live and started.
 * Destroyed components leave their nodes at once but stay in the list and in memory until Sweep,
 * so a pass that is under way can still step over them.
 */
#include "engine/life_cycle.hpp"

#include <algorithm>

#include "engine/node.hpp"

namespace orlimar {

void LifeCycle::Add(Component& component) {
  component.serial = ++added;
  components.push_back(&component);
  // On a node already gone, the component is ended at once and gets neither OnCreate nor
  // OnDestroy.
  if (!component.node.IsAlive()) {
    Destroy({&component});
  } else if (!building) {
    Create(component);
  }
}

void LifeCycle::BuildTogether(const std::function<void()>& build) {
  const std::size_t first = components.size();
  building = true;
  faults.Contain(build);
  building = false;
  // What an OnCreate adds here is created by Add at once, and Create skips it when the loop gets
  // there.
  for (std::size_t i = first; i < components.size(); ++i) Create(*components[i]);
  StartNew();
}

void LifeCycle::Create(Component& component) {
  if (component.created || component.ending) return;
  faults.Contain([&] { component.OnCreate(); });
  // Set only now, so a Refresh from inside OnCreate cannot send OnEnable early.
  component.created = true;
  Refresh(component);
}

void LifeCycle::Refresh(Component& component) {
  const bool live = component.created && !component.ending && component.enabled && component.node.IsShown();
  if (live == component.live) return;
  // Stored before the call, so a Refresh from inside it does not send the same notice twice.
  component.live = live;
  startsDue = startsDue || (live && !component.started);
  faults.Contain([&] { live ? component.OnEnable() : component.OnDisable(); });
}

void LifeCycle::Destroy(std::vector<Component*> doomed) {
  std::ranges::sort(doomed, std::greater(), &Component::serial);
  for (Component* component : doomed) {
    // Skips a component already being destroyed. Setting `ending` also makes the Refresh below
    // send OnDisable, if it was live, before OnDestroy.
    if (std::exchange(component->ending, true)) continue;
    Refresh(*component);
    if (component->created) faults.Contain([&] { component->OnDestroy(); });
    component->MarkGone();
    Bury(component->node.Release(*component));
  }
}

void LifeCycle::StartNew() {
  // Cleared before the pass, so a Start that enables a component earlier in the list brings
  // another pass.
  while (std::exchange(startsDue, false)) {
    // A Start may add components, which may move the list; they start in this same pass.
    for (std::size_t i = 0; i < components.size(); ++i) {  // NOLINT(modernize-loop-convert)
      Component& component = *components[i];
      if (component.live && !std::exchange(component.started, true)) faults.Contain([&] { component.Start(); });
    }
  }
}

template <typename Call>
void LifeCycle::ForEachLive(Call call) {
  StartNew();
  // Components added meanwhile, which may move the list, wait for the next pass.
  for (std::size_t i = 0, count = components.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
    Component& component = *components[i];
    if (component.live && component.started) faults.Contain([&] { call(component); });
  }
}

void LifeCycle::Update() {
  ForEachLive([](Component& component) { component.Update(); });
}

void LifeCycle::FixedUpdate() {
  ForEachLive([](Component& component) { component.FixedUpdate(); });
}

void LifeCycle::Pause(bool paused) {
  ForEachLive([paused](Component& component) { component.OnPause(paused); });
}

void LifeCycle::Quit() {
  ForEachLive([](Component& component) { component.OnQuit(); });
}

void LifeCycle::Bury(std::unique_ptr<StageObject> object) { buried.push_back(std::move(object)); }

void LifeCycle::Sweep() {
  while (!buried.empty()) {
    // Pointers leave the list before their memory goes. A destructor may bury more, hence the
    // outer loop.
    std::erase_if(components, [](const Component* component) { return !component->IsAlive(); });
    // In the order of burial: components before the nodes that they refer to.
    for (auto& object : std::exchange(buried, {})) object.reset();
  }
}

}  // namespace orlimar

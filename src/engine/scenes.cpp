/*
 * Queues scene loads and unloads and carries out one of them per RunNext call. Names and builders
 * are looked up when an operation runs, not when it is asked for, so it sees what earlier ones in
 * the queue have done. Loaded roots stay in loading order, which also decides the active root.
 */
#include "engine/scenes.hpp"

#include <algorithm>

#include "base/log.hpp"
#include "engine/stage.hpp"

namespace orlimar {

Scenes::Scenes(Stage& stage) : stage(stage), kept(std::make_unique<Node>(stage, "kept")) {}

void Scenes::Register(std::string name, SceneBuilder builder) { builders[std::move(name)] = std::move(builder); }

SceneOperation Scenes::Load(std::string name, LoadMode mode) {
  return Queue([this, name = std::move(name), mode] {
    // Checked before UnloadAll, so a wrong name leaves the current scenes standing.
    if (!IsRegistered(name)) return LogError("There is no scene named {}", name);
    if (mode == LoadMode::kSingle) UnloadAll();
    LoadNow(name, builders.at(name));
  });
}

SceneOperation Scenes::Unload(std::string name) {
  return Queue([this, name = std::move(name)] {
    Node* root = Find(name);
    root ? UnloadNow(*root) : LogError("The scene {} is not loaded", name);
  });
}

SceneOperation Scenes::Reload(std::string name) {
  // These are two queue entries, so they take two RunNext calls. The returned operation is that of
  // the load.
  Unload(name);
  return Load(std::move(name), LoadMode::kAdditive);
}

SceneOperation Scenes::Queue(std::function<void()> work) {
  // The returned copy shares its done flag with the queued one through the shared pointer.
  return queued.emplace_back(SceneOperation(), std::move(work)).first;
}

void Scenes::RunNext() {
  if (queued.empty()) return;
  // Taken off the queue before it runs, as the work may queue more and move the list.
  const auto [operation, work] = std::move(queued.front());
  queued.erase(queued.begin());
  stage.faults.Contain(work);
  *operation.done = true;
}

Node& Scenes::LoadNow(std::string name, const SceneBuilder& builder) {
  Node& root = *loaded.emplace_back(std::make_unique<Node>(stage, std::move(name)));
  stage.lifeCycle.BuildTogether([&] {
    building.Raise(root);
    builder(root);
  });
  return root;
}

void Scenes::UnloadNow(Node& root) {
  root.Destroy();
  // Bury takes over the node, so the erase below removes only an emptied pointer. The root must be
  // in the list.
  const auto found = std::ranges::find(loaded, &root, &std::unique_ptr<Node>::get);
  stage.lifeCycle.Bury(std::move(*found));
  loaded.erase(found);
}

void Scenes::UnloadAll() {
  while (!loaded.empty()) UnloadNow(*loaded.back());
}

std::vector<std::string> Scenes::LoadedNames() const {
  std::vector<std::string> names;
  for (const auto& root : loaded) names.push_back(root->Name());
  return names;
}

Node* Scenes::Find(std::string_view name) const {
  const auto found = std::ranges::find(loaded, name, &Node::Name);
  return found == loaded.end() ? nullptr : found->get();
}

// Objects put under the kept root while no scene is loaded survive later loads.
Node& Scenes::Active() const { return loaded.empty() ? *kept : *loaded.front(); }

std::vector<Node*> Scenes::Roots() const {
  std::vector<Node*> roots;
  for (const auto& root : loaded) roots.push_back(root.get());
  roots.push_back(kept.get());
  return roots;
}

}  // namespace orlimar

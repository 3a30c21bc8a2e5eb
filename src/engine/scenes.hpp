#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/node.hpp"

namespace orlimar {

using SceneBuilder = std::function<void(Node& root)>;

enum class LoadMode { kSingle, kAdditive };

// A load or unload that was asked for. They are carried out in order, one at the start of each frame.
class SceneOperation {
 public:
  bool IsDone() const { return *done; }
  float Progress() const { return *done ? 1.f : 0.f; }

 private:
  friend class Scenes;
  std::shared_ptr<bool> done = std::make_shared<bool>(false);
};

// The scenes that a stage knows and the ones it has loaded, which draw in the order of loading.
class Scenes {
 public:
  explicit Scenes(Stage& stage);

  void Register(std::string name, SceneBuilder builder);
  bool IsRegistered(const std::string& name) const { return builders.contains(name); }

  // Loading an unknown scene, or unloading one that is not loaded, logs an error and changes nothing.
  SceneOperation Load(std::string name, LoadMode mode);
  SceneOperation Unload(std::string name);
  SceneOperation Reload(std::string name);
  bool IsBusy() const { return !queued.empty(); }

  // Adds a scene at once. For use between frames, as at start-up and in tests.
  Node& LoadNow(std::string name, const SceneBuilder& builder);

  std::vector<std::string> LoadedNames() const;
  Node* Find(std::string_view name) const;
  // The root for objects that are made at run time and belong nowhere else: that of the oldest loaded scene.
  Node& Active() const;
  // A root that no load or unload touches. It draws above the scenes and is destroyed after them.
  Node& Kept() const { return *kept; }

  // A scene's root, just before its builder runs.
  Signal<Node&> building;

 private:
  friend class Stage;

  SceneOperation Queue(std::function<void()> work);
  void RunNext();
  void UnloadNow(Node& root);
  void UnloadAll();
  std::vector<Node*> Roots() const;

  Stage& stage;
  std::map<std::string, SceneBuilder> builders;
  std::unique_ptr<Node> kept;
  std::vector<std::unique_ptr<Node>> loaded;
  std::vector<std::pair<SceneOperation, std::function<void()>>> queued;
};

}  // namespace orlimar

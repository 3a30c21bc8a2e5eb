#pragma once

#include <cstdint>

#include "engine/stage_object.hpp"

namespace orlimar {

class Node;

// Behaviour attached to a node with Node::AddComponent, which passes the node as the constructor's first argument.
class Component : public StageObject {
 public:
  explicit Component(Node& node);

  void SetEnabled(bool value);
  bool IsEnabled() const { return enabled; }
  // It hears nothing after OnDestroy. Its memory lasts until the end of the frame.
  void Destroy();

  Node& node;

 protected:
  // Once the whole scene is built, hidden or not, and before any of its components starts; at run time, at once.
  virtual void OnCreate() {}
  // Whenever it comes to be, or stops being, enabled on a shown node.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Once, when it is first live and before its first update. One added at run time starts later in that frame.
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  // The app goes to the background, or comes back.
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}
  virtual void OnDestroy() {}

 private:
  friend class LifeCycle;

  std::uint64_t serial = 0;
  bool enabled = true;
  bool created = false;
  bool live = false;
  bool started = false;
  bool ending = false;
};

// A component that others reach as T::Instance(). The newest one made holds the place, which reads as empty once it is
// gone. `Base` is for one that extends another component.
template <typename T, typename Base = Component>
class Singleton : public Base {
 public:
  template <typename... Args>
  explicit Singleton(Node& node, Args&&... args) : Base(node, std::forward<Args>(args)...) {
    instance = this;
  }

  static Handle<T> Instance() { return static_cast<T*>(instance.Get()); }

 private:
  static inline Handle<Base> instance;
};

}  // namespace orlimar

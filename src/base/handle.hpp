#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>

namespace orlimar {

// Tells whether some Tracked object is still there. A default one watches nothing and is never alive.
class Watch {
 public:
  Watch() = default;
  explicit Watch(std::shared_ptr<const bool> flag) : flag(std::move(flag)) {}
  bool IsAlive() const { return flag && *flag; }

 private:
  std::shared_ptr<const bool> flag;
};

// Base of whatever handles, subscriptions and callbacks may outlive.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  ~Tracked() { MarkGone(); }

  bool IsAlive() const { return *alive; }
  Watch MakeWatch() const { return Watch(alive); }

  // Wraps a callback so that it does nothing once this object is gone. Call it on this object's thread.
  template <typename Callback>
  auto Guard(Callback callback) const {
    return [watch = MakeWatch(), callback = std::move(callback)](auto&&... args) mutable {
      if (watch.IsAlive()) callback(std::forward<decltype(args)>(args)...);
    };
  }

 protected:
  // For objects that end before their memory does.
  void MarkGone() { *alive = false; }

 private:
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

// A non-owning pointer to a Tracked object that reads as empty once the object is gone.
template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T& object) : object(&object), watch(object.MakeWatch()) {}
  Handle(T* object) : object(object), watch(object ? object->MakeWatch() : Watch()) {}
  template <typename U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other) : Handle(other.Get()) {}

  T* Get() const { return watch.IsAlive() ? object : nullptr; }
  explicit operator bool() const { return watch.IsAlive(); }

  // These throw on an empty handle, which the frame loop contains and counts.
  T& operator*() const {
    if (!watch.IsAlive()) throw std::logic_error("used a handle whose object is gone");
    return *object;
  }
  T* operator->() const { return &**this; }

  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

 private:
  T* object = nullptr;
  Watch watch;
};

}  // namespace orlimar

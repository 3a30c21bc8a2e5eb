#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "base/handle.hpp"

namespace orlimar {

// Keeps a listener connected until it is reset, reassigned or destroyed.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::unique_ptr<Tracked> life) : life(std::move(life)) {}
  void Reset() { life.reset(); }
  explicit operator bool() const { return life != nullptr; }

 private:
  std::unique_ptr<Tracked> life;
};

// Calls its listeners in the order they joined. One that leaves during a raise is not called any more; one that joins
// during it hears the next. A listener may destroy the signal. Not thread-safe.
template <typename... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;
  ~Signal() { Clear(); }

  // Listens for as long as `subscriber` lives.
  void Connect(const Tracked& subscriber, Listener listener) {
    std::erase_if(slots, [](const auto& slot) { return !slot->subscriber.IsAlive(); });
    slots.push_back(std::make_shared<Slot>(Slot{subscriber.MakeWatch(), std::move(listener)}));
  }

  // Listens for as long as the result is kept.
  Subscription Subscribe(Listener listener) {
    auto life = std::make_unique<Tracked>();
    Connect(*life, std::move(listener));
    return Subscription(std::move(life));
  }

  // Makes `listener` the only one.
  void Rebind(const Tracked& subscriber, Listener listener) {
    Clear();
    Connect(subscriber, std::move(listener));
  }

  void Clear() {
    for (const auto& slot : slots) slot->subscriber = {};
    slots.clear();
  }

  bool HasListeners() const {
    return std::ranges::any_of(slots, [](const auto& slot) { return slot->subscriber.IsAlive(); });
  }

  void Raise(Args... args) const {
    const auto listening = slots;
    for (const auto& slot : listening) {
      if (slot->subscriber.IsAlive()) slot->listener(args...);
    }
  }

 private:
  struct Slot {
    Watch subscriber;
    Listener listener;
  };
  std::vector<std::shared_ptr<Slot>> slots;
};

}  // namespace orlimar

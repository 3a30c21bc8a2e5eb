#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "base/handle.hpp"

namespace orlimar {

struct RoutineTask;

// A timed sequence. It does nothing until it is handed to StartRoutine or awaited by another routine.
// Take arguments by value, and never write one as a capturing lambda.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct ReturnToCaller {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Frame frame) const noexcept { return frame.promise().caller; }
    void await_resume() const noexcept {}
  };

  struct promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { failure = std::current_exception(); }

    RoutineTask* task = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  ~Routine() {
    if (frame) frame.destroy();
  }

  // Awaiting a routine runs it as part of the caller: stopping the caller stops it too.
  bool await_ready() const noexcept { return false; }
  Frame await_suspend(Frame caller) const noexcept {
    frame.promise().task = caller.promise().task;
    frame.promise().caller = caller;
    return frame;
  }
  void await_resume() const {
    if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
  }

 private:
  friend class Scheduler;
  explicit Routine(Frame frame) : frame(frame) {}

  Frame frame;
};

// Puts a routine to sleep for at least a frame: until the time has passed and the condition, if any, holds.
void SuspendRoutine(Routine::Frame frame, double seconds, std::function<bool()> condition);

struct Sleeps {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
};

class [[nodiscard]] Seconds : public Sleeps {
 public:
  explicit Seconds(double seconds) : seconds(seconds) {}
  void await_suspend(Routine::Frame frame) const { SuspendRoutine(frame, seconds, {}); }

 private:
  double seconds;
};

inline Seconds NextFrame() { return Seconds(0); }

template <typename Condition>
class [[nodiscard]] Until : public Sleeps {
  // GCC 12 destroys such captures twice. A routine's locals outlive its waits, so references are safe.
  static_assert(std::is_trivially_destructible_v<Condition>, "capture by reference");

 public:
  explicit Until(Condition condition) : condition(condition) {}
  void await_suspend(Routine::Frame frame) const { SuspendRoutine(frame, 0, condition); }

 private:
  Condition condition;
};

// A started routine or a delayed call. Dropping the handle does not stop it. Awaiting it waits for its end.
class RoutineHandle : public Sleeps {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task(std::move(task)) {}

  bool IsRunning() const;
  // From inside the routine itself, its statements up to the next wait still run.
  void Stop() const;

  void await_suspend(Routine::Frame frame) const;

 private:
  std::weak_ptr<RoutineTask> task;
};

}  // namespace orlimar

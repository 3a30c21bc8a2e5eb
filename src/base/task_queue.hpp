#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace orlimar {

// Hands work from any thread to the one that drains the queue. The app has one, drained at the start of each frame.
class TaskQueue {
 public:
  using Task = std::function<void()>;

  void Post(Task task) {
    const std::lock_guard lock(mutex);
    tasks.push_back(std::move(task));
  }

  // What was posted so far, oldest first.
  std::deque<Task> TakeAll() {
    std::deque<Task> taken;
    const std::lock_guard lock(mutex);
    taken.swap(tasks);
    return taken;
  }

  // Tasks posted meanwhile wait for the next call.
  void RunAll() {
    for (const Task& task : TakeAll()) task();
  }

 private:
  std::mutex mutex;
  std::deque<Task> tasks;
};

}  // namespace orlimar

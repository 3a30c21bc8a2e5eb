#pragma once

#include <thread>

#include "net/event_loop.hpp"

namespace orlimar {

// A loop in real time on a thread of its own. Destroying it runs what is still posted and ends the thread.
class LoopThread {
 public:
  LoopThread() : thread([this] { loop.Run(); }) {}
  ~LoopThread() { loop.Stop(); }

  SystemClock clock;
  EventLoop loop{clock};

 private:
  std::jthread thread;
};

}  // namespace orlimar

#pragma once

#include <cstddef>
#include <functional>
#include <stop_token>
#include <string>

#include "base/handle.hpp"
#include "base/task_queue.hpp"
#include "platform/pictures/workers.hpp"

namespace orlimar {

struct FetchLimits {
  double timeoutSeconds = 15;
  std::size_t maxBytes = 4 * 1024 * 1024;
};

struct FetchResult {
  bool Ok() const { return error.empty(); }

  std::string body;
  std::string error;  // of the network, or the server's error answer
};

// Gets an http(s) address, following a few redirections to other such addresses. Blocks: not for the main loop.
FetchResult Download(const std::string& address, FetchLimits limits, std::stop_token stop);

// Download, off the main loop.
class WebFetch : public Tracked {
 public:
  explicit WebFetch(TaskQueue& mainLoop) : mainLoop(mainLoop) {}

  // The answer comes on the main loop, never inside the call.
  void Get(const std::string& address, FetchLimits limits, std::function<void(const FetchResult&)> onAnswer);

 private:
  TaskQueue& mainLoop;
  Workers workers;
};

}  // namespace orlimar

#pragma once

#include "base/task_queue.hpp"
#include "platform/backend/outcome.hpp"

namespace orlimar {

// Makes the link to a private table, on the device, from the link address in the app's settings.
class ShortLinks {
 public:
  ShortLinks(TaskQueue& mainLoop, std::string linkAddress) : mainLoop(mainLoop), linkAddress(std::move(linkAddress)) {}

  // Answers on the next frame with the address, "?roomid=" and the code. Fails with kInvalidParams when the address is
  // no web address, or the code holds anything but letters and digits.
  void ForTable(const std::string& code, OnOutcome<std::string> done);

 private:
  Outcome<std::string> Make(const std::string& code) const;

  TaskQueue& mainLoop;
  std::string linkAddress;
};

}  // namespace orlimar

#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace orlimar {

// A few threads for slow jobs, started when first needed. At its end, jobs that still wait are dropped and those that
// run are asked to stop.
class Workers {
 public:
  using Job = std::function<void(std::stop_token)>;

  ~Workers();
  void Post(Job job);

 private:
  void Work(std::stop_token stop);

  std::mutex mutex;
  std::condition_variable_any posted;
  std::deque<Job> jobs;
  std::vector<std::jthread> threads;
};

}  // namespace orlimar

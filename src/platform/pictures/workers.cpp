/*
 * Runs jobs from one shared queue, oldest first, on at most four threads. Post adds a job and
 * wakes a thread; Work loops on each thread and releases the mutex while a job runs, so others can
 * post and take jobs meanwhile.
 */
#include "platform/pictures/workers.hpp"

#include "base/log.hpp"

namespace orlimar {

constexpr std::size_t kMaxThreads = 4;

Workers::~Workers() {
  // All are asked before any is joined. The joins follow when `threads` is destroyed, which as the
  // last member goes before the queue and mutex it uses.
  for (std::jthread& thread : threads) thread.request_stop();
}

void Workers::Post(Job job) {
  const std::lock_guard lock(mutex);
  jobs.push_back(std::move(job));
  if (threads.size() < kMaxThreads) threads.emplace_back([this](std::stop_token stop) { Work(stop); });
  posted.notify_one();
}

void Workers::Work(std::stop_token stop) {
  std::unique_lock lock(mutex);
  // With jobs still queued, wait returns true even after a stop request. The second check is what
  // drops them.
  while (posted.wait(lock, stop, [this] { return !jobs.empty(); }) && !stop.stop_requested()) {
    const Job job = std::move(jobs.front());
    jobs.pop_front();
    lock.unlock();
    try {
      job(stop);
    } catch (const std::exception& error) {
      LogError("A background job failed: {}", error.what());
    }
    lock.lock();
  }
}

}  // namespace orlimar

/*
 * Runs tasks, timers and sockets in turn on one thread. Post may come from elsewhere, so the mutex
 * guards `posted` and `asleep`, and a sleeping loop is woken through the socket context. Run
 * alternates between the three until a posted task sets `stopping`, while Step does one round
 * without the sockets.
 */
#include "net/event_loop.hpp"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>

#include "base/log.hpp"

namespace orlimar {
namespace {

// Busy sockets get this many turns before tasks and timers get theirs.
constexpr int kSocketTurns = 512;
constexpr double kLongestSleep = 60;

void Contain(const Timers::Task& task) {
  try {
    task();
  } catch (const std::exception& error) {
    LogError("A network task failed: {}", error.what());
  }
}

}  // namespace

EventLoop::EventLoop(const Clock& clock) : Timers(clock), sockets(std::make_unique<boost::asio::io_context>(1)) {}

// Defined here because the header knows io_context by name only, and unique_ptr needs the full
// type to delete it.
EventLoop::~EventLoop() = default;

void EventLoop::Post(Task task) {
  const std::lock_guard lock(mutex);
  posted.push_back(std::move(task));
  // The empty handler ends the wait in ServeSockets. Clearing the flag lets one wake-up serve
  // several posts.
  if (std::exchange(asleep, false)) boost::asio::post(*sockets, [] {});
}

void EventLoop::Step() {
  Contain([this] { RunDue(); });
  while (RunPosted()) {
  }
}

void EventLoop::Run() {
  // Without this the context would run out of work when no socket is busy, and stop waiting.
  const auto keepWaiting = boost::asio::make_work_guard(*sockets);
  while (!stopping) {
    Contain([this] { ServeSockets(); });
    Contain([this] { RunDue(); });
    RunPosted();
  }
  // Tasks posted up to the stop still get their turn.
  Step();
}

void EventLoop::Stop() {
  // Being a task, this also wakes a sleeping loop.
  Post([this] { stopping = true; });
}

void EventLoop::StopOnSignals() {
  // The handler holds the signal set, whose destruction would cancel the wait.
  auto signals = std::make_shared<boost::asio::signal_set>(*sockets, SIGTERM, SIGINT);
  signals->async_wait([this, signals](const boost::system::error_code&, int) { Stop(); });
}

bool EventLoop::RunPosted() {
  std::vector<Task> tasks;
  {
    const std::lock_guard lock(mutex);
    // Swapped out so that tasks run without the lock and may call Post themselves.
    tasks.swap(posted);
  }
  for (const Task& task : tasks) Contain(task);
  return !tasks.empty();
}

void EventLoop::ServeSockets() {
  std::unique_lock lock(mutex);
  if (posted.empty()) {
    // Set under the same lock as the check for tasks, so a post cannot slip in between without
    // waking the loop.
    asleep = true;
    lock.unlock();
    const std::chrono::duration<double> sleep(std::min(SecondsToNext().value_or(kLongestSleep), kLongestSleep));
    // Rounded up, so the loop does not wake just before a timer is due and spin until then.
    sockets->run_one_for(std::chrono::ceil<std::chrono::microseconds>(sleep));
    lock.lock();
    asleep = false;
  }
  lock.unlock();
  for (int turn = 0; turn < kSocketTurns && sockets->poll_one() > 0; ++turn) {
  }
}

}  // namespace orlimar

#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "net/timers.hpp"

namespace boost::asio {
class io_context;
}

namespace orlimar {

// One thread's tasks, timers and sockets. Either give it a thread with Run, or call Step from a loop of your own.
// An exception from a task or timer is logged and ends only that task.
class EventLoop : public Timers {
 public:
  explicit EventLoop(const Clock& clock);
  ~EventLoop();

  // From any thread. Tasks run in the order posted.
  void Post(Task task);

  // Runs the timers that are due and every task, those posted meanwhile too. Never waits, and leaves sockets alone.
  void Step();

  // Serves sockets, tasks and timers until Stop, which any thread may call.
  void Run();
  void Stop();
  // Makes SIGTERM and SIGINT stop the loop.
  void StopOnSignals();

  boost::asio::io_context& Sockets() { return *sockets; }

 private:
  bool RunPosted();
  void ServeSockets();

  std::unique_ptr<boost::asio::io_context> sockets;
  std::mutex mutex;
  std::vector<Task> posted;
  bool asleep = false;
  std::atomic<bool> stopping = false;
};

}  // namespace orlimar

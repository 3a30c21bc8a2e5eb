#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "base/clock.hpp"
#include "net/connector.hpp"
#include "net/event_loop.hpp"
#include "net/router.hpp"

namespace orlimar {

// The clock, loops and built-in links on which a client meets the scripted services mounted at the given paths. The
// services must outlive it.
class ScriptedLinks {
 public:
  ScriptedLinks(std::initializer_list<std::pair<std::string, Service&>> mounts) {
    for (const auto& [path, service] : mounts) router.Mount(path, service);
    connector.UseBuiltIn(loop, router);
  }
  ~ScriptedLinks() { router.Clear(); }
  ScriptedLinks(const ScriptedLinks&) = delete;
  ScriptedLinks& operator=(const ScriptedLinks&) = delete;

  // Runs both loops for `rounds` turns of `seconds` each, and lets every client look at what came.
  template <typename... Clients>
  void Settle(int rounds, double seconds, Clients&... clients) {
    for (int round = 0; round < rounds; ++round) {
      loop.Step();
      mainLoop.RunAll();
      clock.Advance(seconds);
      (clients.Update(), ...);
    }
  }

  ManualClock clock;
  TaskQueue mainLoop;
  EventLoop loop{clock};
  Router router;
  Connector connector{mainLoop};
};

}  // namespace orlimar

#include "net/event_loop.hpp"

#include <gtest/gtest.h>

namespace orlimar {
namespace {

TEST(EventLoop, RunsTimersInOrderAndOutlivesWhatFailsOrIsGone) {
  ManualClock clock;
  EventLoop loop(clock);
  const Tracked owner;
  std::string ran;
  loop.After(owner, 2, [&] { ran += 'd'; });
  loop.After(owner, 1, [&] { ran += 'b'; });
  loop.After(owner, 1, [&] { ran += 'c'; });
  loop.After(Tracked(), 1, [&] { ran += '!'; });
  loop.After(1, [&] { ran += '!'; }).Reset();
  loop.Post([] { throw std::runtime_error("on purpose"); });
  loop.Post([&] { loop.Post([&] { ran += 'a'; }); });

  for (const char* expected : {"a", "abc", "abcd"}) {
    loop.Step();
    EXPECT_EQ(ran, expected);
    clock.Advance(1);
  }
}

}  // namespace
}  // namespace orlimar

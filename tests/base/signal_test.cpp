/*
 * Checks that listeners may change while a signal is raised, and that a destroyed Tracked owner is
 * no longer reached through signals, guarded functions or handles.
 */
#include "base/signal.hpp"

#include <gtest/gtest.h>

namespace orlimar {
namespace {

TEST(Signal, ListenersMayLeaveJoinAndRebindWhileItIsRaised) {
  Signal<> signal;
  Tracked owner;
  std::string heard;
  Subscription second;
  signal.Connect(owner, [&] {
    heard += 'a';
    second.Reset();
  });
  second = signal.Subscribe([&] { heard += 'b'; });
  signal.Connect(owner, [&] {
    // Replaces all of the owner's listeners: a, c and d go, d even before its turn, and e waits
    // for the next raise.
    signal.Rebind(owner, [&] { heard += 'e'; });
    heard += 'c';
  });
  signal.Connect(owner, [&] { heard += 'd'; });

  signal.Raise();
  EXPECT_EQ(heard, "ac");
  signal.Raise();
  EXPECT_EQ(heard, "ace");
}

TEST(Signal, NothingReachesAnObjectThatIsGone) {
  Signal<int> signal;
  auto owner = std::make_unique<Tracked>();
  int sum = 0;
  signal.Connect(*owner, [&](int value) { sum += value; });
  auto guarded = owner->Guard([&](int value) { sum += value; });
  const Handle<Tracked> handle = *owner;
  signal.Raise(1);
  guarded(2);

  owner.reset();
  signal.Raise(10);
  guarded(20);
  // The sum is 1 + 2, as 10 and 20 came after the owner had gone.
  EXPECT_EQ(sum, 3);
  EXPECT_FALSE(handle);
  EXPECT_THROW(*handle, std::logic_error);
}

}  // namespace
}  // namespace orlimar

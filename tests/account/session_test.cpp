#include "account/account_fixture.hpp"
#include "services/presence/online_status_manager.hpp"

namespace orlimar {
namespace {

bool PresenceIsUp() { return OnlineStatusManager::Instance()->IsConnected(); }

TEST_F(AccountTest, PresenceIsKeptUpWhileFriendsAreKnownAndOnlyThen) {
  StartLoggedIn();
  driver->Wait(6);
  EXPECT_FALSE(PresenceIsUp());

  // The countdown has long run out, so the first frame that knows a friend connects.
  Session().MyFriendList = {Other().PlayerId()};
  EXPECT_TRUE(driver->WaitUntil(0.2, PresenceIsUp));

  SetOnline(false);
  EXPECT_FALSE(PresenceIsUp());
  SetOnline(true);
  EXPECT_TRUE(driver->WaitUntil(5.2, PresenceIsUp));
}

}  // namespace
}  // namespace orlimar

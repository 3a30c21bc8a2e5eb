#include "account/account_fixture.hpp"
#include "services/presence/online_status_manager.hpp"

namespace orlimar {
namespace {

bool PresenceIsUp() { return OnlineStatusManager::Instance()->IsConnected(); }

// Also without friends: whoever has added the player watches where they are.
TEST_F(AccountTest, PresenceIsKeptUpOnceThePlayerHasLoggedIn) {
  StartLoggedIn();
  EXPECT_TRUE(Session().MyFriendList.empty());
  EXPECT_TRUE(driver->WaitUntil(6, PresenceIsUp));

  SetOnline(false);
  EXPECT_FALSE(PresenceIsUp());
  SetOnline(true);
  EXPECT_TRUE(driver->WaitUntil(5.2, PresenceIsUp));
}

}  // namespace
}  // namespace orlimar

/*
 * Follows a player's online status from the presence manager through a server to a friend, and
 * from incoming messages to the sorted friend list. The first test logs in two players who
 * befriend each other and watches the traffic from both ends. The second needs no answer from a
 * server, since it raises messages on the socket's signal itself. Either way each friends update
 * is kept as one line of text.
 */
#include "services/presence/online_status_manager.hpp"
#include "support/app_fixture.hpp"

namespace orlimar {
namespace {

using testing::ElementsAre;

class PresenceTest : public AppTest {
 protected:
  void SetUp() override {
    Node& root = StartScratch();
    Presence().OnFriendsUpdate.Connect(root, [this](const std::vector<FriendData>& friends) {
      // Each update becomes one entry of "id:status " pairs in the order received, with a space
      // after the last pair too.
      std::string& update = updates.emplace_back();
      for (const FriendData& one : friends)
        update += fmt::format("{}:{} ", one.friendId, static_cast<int>(one.statusType));
    });
  }

  static OnlineStatusManager& Presence() { return *OnlineStatusManager::Instance(); }

  std::string LogIn(BackendClient& client, const std::string& deviceId) {
    if (!client.IsLoggedIn()) client.Call(backend::LoginWithCustomId{deviceId});
    // The client is updated on every check, because the second player's client is created by the
    // test and not by the app. The comma expression runs the update first and then yields the
    // login state.
    EXPECT_TRUE(driver->WaitUntil(5, [&] { return client.Update(), client.IsLoggedIn(); }));
    return client.PlayerId();
  }

  std::vector<std::string> updates;
};

TEST_F(PresenceTest, AFriendHearsWhereThePlayerIsThroughTheServer) {
  auto& mine = Use<BackendClient>();
  const std::string me = LogIn(mine, Use<DeviceIdentity>().deviceId);
  BackendClient theirs(driver->clock, driver->app.mainLoop, Use<Connector>(), mine.ServerAddress(), home / "journal");
  const std::string them = LogIn(theirs, std::string(32, 'f'));
  mine.Call(backend::AddFriend{them});
  theirs.Call(backend::AddFriend{me});
  driver->Wait(0.5);

  std::string heard;
  WebSocketManager socket(Use<Connector>(), theirs);
  // Each message replaces the one before, so the later checks look at the latest message only.
  socket.OnDataReceived.Connect(socket, [&](const std::string& text) { heard = text; });
  socket.ConnectServer(mine.ServerAddress() + "/?userId=" + them,
                       [&] { socket.Send(fmt::format(R"({{"userId":"{}","type":4,"friends":["{}"]}})", them, me)); });
  // There is no socket yet: it goes once there is one, after the join.
  Presence().UpdateStatus(StatusType::LOBBY);
  Presence().Connect(me, {"stranger", them});
  driver->Wait(0.5);
  ASSERT_FALSE(updates.empty());
  // The friend's own message gave type 4, and it comes first although "stranger" was named first:
  // the higher status leads. Someone who never reported counts as 0.
  EXPECT_EQ(updates.back(), them + ":4 stranger:0 ");
  EXPECT_THAT(heard, testing::HasSubstr(R"("status":8)"));
  Presence().UpdateStatus(StatusType::MATCH_MAKING);
  driver->Wait(0.5);
  EXPECT_THAT(heard, testing::HasSubstr(R"("status":2)"));

  // Unless the id were encoded, the server would read this one as the player's own.
  Presence().Connect(me + "&x=1", {});
  EXPECT_FALSE(driver->WaitUntil(0.5, [] { return Presence().IsConnected(); }));
}

TEST_F(PresenceTest, FriendsAreOrderedByStatusAndAnUnreadableMessageIsSkipped) {
  Presence().Connect("P", {"A", "B", "C"});
  for (const char* message :
       {R"({"friends":[{"friendId":"C","status":8}]})", "{broken", R"({"friends":[{"friendId":"X","status":3}]})",
        R"({"friends":[{"friendId":"C","status":0},{"friendId":"B","status":1}]})"}) {
    Use<WebSocketManager>().OnDataReceived.Raise(message);
  }
  // Four messages give three updates, as the broken one raises none. An unknown friend X raises
  // one but adds nobody. In the last, B leads with 1, and C stays before A because equal statuses
  // keep their earlier order.
  EXPECT_THAT(updates, ElementsAre("C:8 A:0 B:0 ", "C:8 A:0 B:0 ", "B:1 C:0 A:0 "));
}

}  // namespace
}  // namespace orlimar

/*
 * Opens presence links for three players and checks who is told about whose status. A link belongs
 * to a player through the user id in its address and the ticket in its header; Report sends a
 * status over it, and News collects what it has heard since the last look. The watcher has added
 * the known player but not the stranger, and nobody has added the watcher, so news should flow one
 * way only.
 */
#include "protocol/presence.hpp"

#include "protocol/session.hpp"
#include "support/stepped_server.hpp"

namespace orlimar {
namespace {

using enum StatusType;
using Statuses = std::multimap<std::string, int>;

class PresenceTest : public SteppedServerTest {
 protected:
  PresenceTest() { watcher.Do(backend::AddFriend{known.id}); }

  RecordedLink& Visit(const WireClient& player) { return Visit(player.id, player.ticket); }
  RecordedLink& Visit(const std::string& id, const std::string& ticket) {
    return Connect("?userId=" + id, {{kSessionHeader, ticket}});
  }

  void Report(RecordedLink& link, const StatusData& status) {
    link.Send(wire::Encode(status));
    Settle();
  }

  // What the link has been told since the last look.
  Statuses News(RecordedLink& link) {
    Settle();
    Statuses news;
    // Emptying heard makes each look show only what is new. The multimap keeps repeated news of
    // one friend, so a status too many makes a comparison fail.
    for (const std::string& text : std::exchange(link.heard, {})) {
      const FriendStatusData message = wire::Decode<FriendStatusData>(text).value();
      for (const FriendData& one : message.friends) news.emplace(one.friendId, one.status);
    }
    return news;
  }

  WireClient& watcher = Player("watcher");
  WireClient& known = Player("known");
  WireClient& stranger = Player("stranger");
};

TEST_F(PresenceTest, AJoinIsAnsweredWithRealFriendsAndEveryChangeFollows) {
  RecordedLink& friendLink = Visit(known);
  RecordedLink& strangerLink = Visit(stranger);
  RecordedLink& watching = Visit(watcher);
  Report(friendLink, {known.id, LOBBY, {watcher.id}});
  Report(strangerLink, {stranger.id, LOBBY});
  // The list names a stranger, and the friend twice. The answer holds the friend once, so the
  // server goes by its own record of friendships and not by the list.
  Report(watching, {watcher.id, JOIN, {stranger.id, known.id, known.id}});
  EXPECT_THAT(std::exchange(watching.heard, {}),
              testing::ElementsAre(R"({"eventType":1,"message":0,"friends":[{"friendId":")" + known.id +
                                   R"(","statusType":8,"status":8}]})"));

  Report(strangerLink, {stranger.id, MATCH_MAKING});
  Report(friendLink, {known.id, GAME_PLAY_ANDAR_BAHAR, {watcher.id}});
  EXPECT_EQ(News(watching), (Statuses{{known.id, 7}}));
  // The known player has not added the watcher and hears nothing, even though its reports name the
  // watcher.
  EXPECT_EQ(News(friendLink), Statuses());
  friendLink.link.reset();
  EXPECT_EQ(News(watching), (Statuses{{known.id, 0}}));
}

TEST_F(PresenceTest, AnOldLinkThatEndsLateDoesNotMakeItsPlayerOffline) {
  RecordedLink& old = Visit(known);
  RecordedLink& current = Visit(known);
  RecordedLink& watching = Visit(watcher);
  Report(old, {known.id, LOBBY});
  Report(current, {known.id, MATCH_MAKING});
  Report(watching, {watcher.id, JOIN, {known.id}});
  // If the end of the older link counted, the watcher would also hear a 0 after the 2 reported on
  // the newer one.
  old.link.reset();
  EXPECT_EQ(News(watching), (Statuses{{known.id, 2}}));
}

TEST_F(PresenceTest, ALinkSpeaksOnlyForThePlayerOfItsSession) {
  // Another player's ticket gives 403 and a missing one 401, both before the link opens.
  const std::pair<RecordedLink*, int> refusals[] = {
      {&Visit(known.id, stranger.ticket), 403}, {&Visit(known.id, ""), 401}, {&Visit("", ""), 401}};
  for (const auto& [link, status] : refusals) {
    EXPECT_FALSE(link->opened);
    EXPECT_EQ(link->reason, RefusedReason(status));
  }
  // These links open with a matching ticket and are closed for what they say: a status in another
  // player's name, or a status value the server does not accept.
  for (const StatusData& bad : {StatusData{known.id, LOBBY}, StatusData{stranger.id, StatusType{9}}}) {
    RecordedLink& link = Visit(stranger);
    Report(link, bad);
    EXPECT_TRUE(link.opened && link.closed);
  }
}

}  // namespace
}  // namespace orlimar

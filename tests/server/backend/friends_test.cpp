/*
 * Runs friendships, invitations to a group and the pushes that carry them through three clients of
 * one server on a test clock. The constructor makes a chain from host to guest to third, so the
 * guest can invite the third player and the host cannot. An invitation has to be accepted before
 * the guest belongs to the host's group, and belonging is what lets the guest invite others. The
 * calls build on one another's state, so their order within a test matters.
 */
#include "support/stepped_server.hpp"

namespace orlimar {
namespace {

using namespace backend;
using enum ErrorCode;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class FriendsTest : public SteppedServerTest {
 protected:
  FriendsTest() {
    host.Do(AddFriend{guest.id});
    guest.Do(AddFriend{third.id});
    guest.Do(RegisterPush{"guest-push", false});
    third.Do(RegisterPush{"third-push", false});
  }

  // To the host's table.
  InvitationRequest Invitation(const WireClient& invited, const char* create) const {
    // The group bears the host's id whoever sends the invitation. With create as "1" a new table
    // is made, with "0" the invitation is to the one that exists.
    return {host.id, invited.id, "01/15/2030 12:00:00", 500, 1, create, "4321"};
  }

  WireClient& host = Player("host");
  WireClient& guest = Player("guest");
  WireClient& third = Player("third");
};

TEST_F(FriendsTest, FriendshipIsOneWay) {
  EXPECT_EQ(host.ErrorOf(AddFriend{guest.id}), kAlreadyFriends);
  EXPECT_EQ(host.ErrorOf(AddFriend{host.id}), kInvalidParams);
  EXPECT_EQ(host.ErrorOf(AddFriend{"nobody"}), kAccountNotFound);
  EXPECT_THAT(host.Do(GetFriends()), ElementsAre(testing::Field(&Profile::playerId, guest.id)));
  EXPECT_THAT(third.Do(GetFriends()), IsEmpty());
}

TEST_F(FriendsTest, AnInvitedFriendJoinsTheGroupAndMayInviteOthersToIt) {
  EXPECT_EQ(host.ErrorOf(Invitation(third, "1")), kNotFriend);
  EXPECT_EQ(guest.ErrorOf(Invitation(third, "1")), kNotAuthorized);
  host.Do(Invitation(guest, "1"));
  EXPECT_THAT(guest.TakePushes(), ElementsAre(TextMap{{"GROUP_ID", host.id},
                                                      {"FourDigitRandomNumber", "4321"},
                                                      {"GAME REQUEST", host.id},
                                                      {"CoinAmount", "500"},
                                                      {"GameType", "1"}}));
  // The push alone gives no rights: the guest is invited but has not accepted yet.
  EXPECT_EQ(guest.ErrorOf(Invitation(third, "0")), kNotAuthorized);
  EXPECT_EQ(third.ErrorOf(AcceptInvitation{host.id}), kNoInvitation);
  EXPECT_THAT(third.TakePushes(), IsEmpty());

  guest.Do(AcceptInvitation{host.id});
  EXPECT_EQ(guest.ErrorOf(AcceptInvitation{host.id}), kNoInvitation);
  guest.Do(Invitation(third, "0"));
  EXPECT_EQ(third.TakePushes().at(0).at("GAME REQUEST"), guest.id);
  // The second reset finds nothing to clear and is still no error.
  for (int twice = 0; twice < 2; ++twice) third.Do(ResetInvitation());
  EXPECT_EQ(third.ErrorOf(AcceptInvitation{host.id}), kNoInvitation);
}

TEST_F(FriendsTest, MembershipEndsByRemovalOrWithANewTable) {
  host.Do(Invitation(guest, "1"));
  guest.Do(AcceptInvitation{host.id});
  EXPECT_EQ(third.ErrorOf(RemoveGroupMembers{host.id, {guest.id}}), kNotAuthorized);
  // Another invitation with "1" makes a new table, which ends the membership accepted for the
  // first. The guest must accept again before inviting anyone.
  host.Do(Invitation(guest, "1"));
  EXPECT_EQ(guest.ErrorOf(Invitation(third, "0")), kNotAuthorized);

  guest.Do(AcceptInvitation{host.id});
  host.Do(RemoveGroupMembers{host.id, {guest.id}});
  EXPECT_EQ(guest.ErrorOf(Invitation(third, "0")), kNotAuthorized);
}

TEST_F(FriendsTest, APushWaitsAMinuteForAFriendWhoIsOffline) {
  guest.link.reset();
  // After 59 seconds the push is still delivered, after 61 it is gone. The link is dropped again
  // at the end of each round so that the next invitation also finds the friend away.
  for (const auto& [away, arriving] : {std::pair(59, 1u), std::pair(61, 0u)}) {
    host.Do(Invitation(guest, "1"));
    clock.Advance(away);
    Settle();
    WireClient& back = Player("guest");
    EXPECT_THAT(back.TakePushes(), SizeIs(arriving)) << away;
    back.link.reset();
  }
}

TEST_F(FriendsTest, PushesGoToTheDeviceRegisteredLast) {
  WireClient& tablet = Connect(kBackendPath, {{kPushHeader, "tablet-push"}});
  // With the guest's ticket the tablet acts as a second device of the same account.
  tablet.ticket = guest.ticket;
  for (int twice = 0; twice < 2; ++twice) {
    tablet.Do(RegisterPush{"tablet-push", true, "Registered"});
    EXPECT_THAT(tablet.TakePushes(), ElementsAre(TextMap{{"message", "Registered"}}));
  }
  host.Do(Invitation(guest, "1"));
  EXPECT_THAT(tablet.TakePushes(), SizeIs(1));
  EXPECT_THAT(guest.TakePushes(), IsEmpty());
}

TEST_F(FriendsTest, AListTooLongToSendIsAnErrorAndNotALostLink) {
  for (int i = 0; i < 260; ++i) {
    WireClient& other = Player(std::to_string(i));
    // JSON writes a quotation mark as two characters, so one avatar takes 1024 bytes and 260 of
    // them more than 266,000.
    other.Do(SetAvatarUrl{std::string(512, '"')});
    host.Do(AddFriend{other.id});
  }
  EXPECT_EQ(host.ErrorOf(GetFriends()), kLimitReached);
  // An answer on the same client shows that the link outlived the refusal.
  EXPECT_THAT(host.Do(GetFriendsLeaderboard{kTotalCoins, 0, 100}), SizeIs(100));
}

}  // namespace
}  // namespace orlimar

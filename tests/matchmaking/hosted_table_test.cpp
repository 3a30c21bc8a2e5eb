/*
 * Plays private tables from both sides: the local player opens one by code or for a group of
 * friends, or sits down at one that a simulated player hosts. The others are room clients of their
 * own that create, join and leave rooms and send the calls a real app would send. The tests follow
 * the outcome in toasts, seat names, scene changes and the state of the room. Prepare comes before
 * a table is opened, and the helpers return only when the room is ready for others.
 */
#include "account/invitations/table_entry.hpp"
#include "account/login/authentication.hpp"
#include "account/profile/player_profile.hpp"
#include "matchmaking/hosted/group_player_script.hpp"
#include "matchmaking/matchmaking_fixture.hpp"
#include "platform/device/device.hpp"
#include "support/other_player.hpp"

namespace orlimar {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class HostedTableTest : public MatchmakingTest {
 protected:
  // Waits for the room as well as the scene, because callers go on to read its code or let others
  // join it by name.
  void Create() {
    CreatePrivateTable({.gameType = 0, .cost = 500});
    driver->Until(5, scene::kMatchMaking);
    AwaitRoom();
  }
  RoomClient& Arrive(const std::string& name) { return Join<calls::LobbyProfileSyncPrivate>(name); }
  RoomClient& SitWithHost() {
    // The room's name is in capitals and the code is typed in small letters, so each use also
    // checks that case does not matter.
    RoomClient& host = HostOf(RoomOptions::Hidden(kNineCardRoom, "ABC234"));
    JoinPrivateTable("abc234");
    driver->Until(5, "Ready");
    return host;
  }
  void HostFriends() {
    // The player's own id as the group makes this player the host. The room is named by the id
    // followed by the number.
    Session().MyGroupID = Session().MyPlayfabID;
    Session().FourDigitRandomNumber = "1234";
    EnterFriendsTable({.gameType = 0, .cost = 250});
    driver->Until(5, scene::kMatchMaking);
    AwaitRoom();
  }
};

TEST_F(HostedTableTest, TheHostSharesTheCodeAndStartsWithRobots) {
  Prepare();
  Create();
  const std::string code = driver->TextOf("table_code");
  EXPECT_THAT(code, testing::MatchesRegex("[A-HJ-NP-Z1-9]{6}"));
  driver->Tap("share_code");
  EXPECT_THAT(Use<Device>().GetClipboard(), EndsWith("/invite Use this table code to join: " + code));
  driver->Tap("copy_code");
  EXPECT_EQ(Use<Device>().GetClipboard(), code);

  RoomClient& rafi = Arrive("Rafi");
  driver->Tap("start_match");
  EXPECT_FALSE(driver->CanTap("back"));
  EXPECT_NEAR(SecondsUntil(scene::kHazariOnline), 3.7, 0.1);
  // The robots take only the seats that nobody holds, so Rafi keeps his.
  EXPECT_THAT(SeatNames(), ElementsAre("Mira", "Rafi", EndsWith("Bot"), EndsWith("Bot")));
  // Read through the guest's connection, which shows that the robots' names reach the other
  // players by way of the room.
  EXPECT_THAT(rafi.CurrentRoom()->TextProperty("Bot1Name"), EndsWith("Bot"));
  driver->Until(5, scene::kHazariOnline);
  EXPECT_TRUE(Rooms().InRoom());
}

TEST_F(HostedTableTest, CopyingTheCodeIsToldInThePlayersLanguage) {
  // Selects Bengali, as the expected toast shows.
  Prefs().SetInt("currentSelectedLanguageNo", 1);
  Prepare();
  Create();
  driver->Tap("copy_code");
  driver->Until(1, "টেবিল কোড কপি হয়েছে");
}

TEST_F(HostedTableTest, AHostWhoseGuestLeftIsNotTrapped) {
  Prepare();
  Create();
  // Names are kept in capitals, and a toast writes only the first letter so.
  Arrive("RAFI").LeaveRoom();
  driver->Until(1, "Rafi left the room");
  EXPECT_THAT(SeatNames(), ElementsAre("Mira", "Invite", "Invite", "Invite"));
  driver->Tap("start_match");
  driver->Until(1, "Need at least two player");
  // The refused start must not close the room, or no new guest could come.
  EXPECT_TRUE(Rooms().CurrentRoom()->open);
  driver->Tap("back");
  EXPECT_FALSE(Rooms().InRoom());
}

TEST_F(HostedTableTest, AJoinerTakesTheHostsGameAndCost) {
  Prepare();
  RoomClient& host = SitWithHost();
  // The joiner learns the game and its cost from this call, so both are read from the screen only
  // after it.
  host.Send(calls::SyncGameInfo{.gameType = "Ninecard", .gameCost = 50});
  driver->Until(3, "50 Coin");
  EXPECT_EQ(driver->TextOf("game_name"), "Nine Card");
  EXPECT_FALSE(driver->Shows("start_match"));
  host.Send(calls::LoadPrivateGameScene());
  driver->Until(5, scene::kNineCardOnline);
  EXPECT_EQ(GameProfileSystem::Instance()->GetCurrentGameProfile()->perHandCost, 50);
}

TEST_F(HostedTableTest, AJoinerWhoCannotPayLeavesTheRoom) {
  Prepare();
  RoomClient& host = SitWithHost();
  // One coin more than the player has, the smallest cost that must be refused.
  host.Send(calls::SyncGameInfo{.gameType = "Ninecard", .gameCost = kCoins + 1});
  driver->Until(1, "Not enough balance");
  driver->Until(5, scene::kLobby);
  EXPECT_EQ(host.PlayerCount(), 1);
}

TEST_F(HostedTableTest, EachFailureIsToldAndEndsInTheLobby) {
  // The order matters: the fourth cause cuts the network and nothing restores it, which is the
  // state that the last one needs.
  const std::pair<const char*, std::function<void()>> failures[] = {
      {"Room not found!", [] { JoinPrivateTable("NOSUCH"); }},
      {"Table leader left", [this] { SitWithHost().LeaveRoom(); }},
      {"Room creation failed!",
       [this] {
         // Another player already holds the room name that the local host is about to ask for, so
         // creating it fails.
         HostOf(RoomOptions::Hidden(kHazariRoom, Session().MyPlayfabID + "7777"));
         Session().MyGroupID = Session().MyPlayfabID;
         Session().FourDigitRandomNumber = "7777";
         EnterFriendsTable({0, 250});
       }},
      {"Internet disconnected!", [this] { Create(), driver->SetOnline(false); }},
      {"No internet connection!", [] { JoinPrivateTable("ABC234"); }}};
  Prepare();
  for (const auto& [toast, cause] : failures) {
    cause();
    driver->Until(15, toast);
    driver->Until(6, scene::kLobby);
    EXPECT_FALSE(Rooms().InRoom()) << toast;
  }
}

TEST_F(HostedTableTest, MaintenanceShowsItsNotice) {
  CloseForMaintenance();
  Prepare();
  CreatePrivateTable({0, 250});
  driver->Until(5, "maintenance_panel");
  driver->Until(6, scene::kLobby);
  EXPECT_FALSE(Rooms().IsConnected());
}

TEST_F(HostedTableTest, FreeFriendsAreListedFirstAndInvitedWhileThereIsRoom) {
  Prepare();
  OtherPlayer away(*driver, "Away");
  OtherPlayer busy(*driver, "Busy");
  // Starts with 3, too little for the table's 250, which the first invitation below runs into.
  OtherPlayer free(*driver, "Free", 3);
  for (OtherPlayer* other : {&away, &busy, &free}) PlayfabPlayerProfile::Instance()->AddFriend(other->Id());
  driver->Wait(6);
  // A friend who is in a game is left off the list. One in the lobby comes before one who has
  // reported nothing.
  busy.Report(StatusType::GAME_PLAY_HAZARI_ONLINE);
  free.Report(StatusType::LOBBY);
  // The lobby's first invitation makes the group.
  Use<BackendClient>().Call(backend::InvitationRequest{Session().MyPlayfabID, away.Id(), "", 250, 0, "1", "1234"}, {});
  HostFriends();
  EXPECT_THAT(TextsOf("friend_name"), ElementsAre("Free", "Away"));
  const auto invite = [this](int row) {
    std::vector<Node*> rows = driver->Get("friend_list").Find("content")->Children();
    // Inactive rows stay among the children, so they are dropped to make the index match what the
    // player sees.
    std::erase_if(rows, [](Node* node) { return !node->IsActive(); });
    driver->Tap(*rows.at(row)->Find("invite"));
    driver->Wait(0.3);
  };

  invite(0);
  driver->Until(1, "Oops!! your friend don't have enough coin");
  free.Ask(backend::SendLeaderboard{250});
  // The list has to be fetched again before the friend's new balance counts.
  driver->Tap("refresh_friends");
  driver->Wait(0.3);
  invite(0);
  // Exactly one push: the refused invitation sent none.
  ASSERT_EQ(free.pushes.size(), 1u);
  EXPECT_EQ(free.pushes[0].at("GROUP_ID") + free.pushes[0].at("FourDigitRandomNumber"), Rooms().CurrentRoom()->name);

  HazariPlayfabAuthentication::Instance()->ReUpdateFriendList();
  driver->Wait(19);
  EXPECT_THAT(TextsOf("friend_name"), ElementsAre("Free", "Away"));
  // Some 19 seconds after the invitation its button is still blocked, even though the friend list
  // was updated in between. The next wait takes it past 20 seconds, so that the last invitation
  // can be tapped.
  EXPECT_THROW(invite(0), DriveError);
  driver->Wait(1.5);

  for (const char* name : {"Away", "Second"}) Join<calls::LobbyProfileSyncFriends>(name);
  EXPECT_THAT(TextsOf("friend_name"), ElementsAre("Free"));
  Join<calls::LobbyProfileSyncFriends>("Third").LeaveRoom();
  // The host, Away and Second remain once Third has left.
  driver->Until(1, "3/4");
  invite(0);
  driver->Until(1, "Group member full");
}

TEST(LastLogin, IsReadOnlyFromAWholeStamp) {
  EXPECT_EQ(LastLoginOf({"3", "2030", "01", "15", "12", "00", "0"}), ManualClock::kDefaultStart);
  // A month of 13 is refused, not carried over into the next year.
  EXPECT_FALSE(LastLoginOf({"3", "2030", "13", "15", "12", "00", "0"}));
  EXPECT_FALSE(LastLoginOf({"3", "3", ""}));
}

}  // namespace

}  // namespace orlimar

/*
 * Follows the search for a random match to its possible ends: a full room, a room filled up with
 * computer players, a made-up match at an offline table, or a return to the lobby. Other people
 * arrive through their own room clients, and the time until the next scene is asked for tells
 * which rule ended the search. Where a match is made up, the opponents shown while searching are
 * compared with those at the offline table, by name, picture and level.
 */
#include "games/leads/offline/offline_scenes.hpp"
#include "kit/bots/fake_player_profile.hpp"
#include "matchmaking/matchmaking_fixture.hpp"

namespace orlimar {
namespace {

using testing::ElementsAre;

class RandomMatchTest : public MatchmakingTest {
 protected:
  void Search() { Open(scene::kMatchMaking); }
  RoomClient& Arrive(const std::string& name) { return Join<calls::LobbyProfileSync>(name); }

  // Holds all that a player sees of an opponent, so that one matcher compares whole seats. The
  // stream operator gives readable text when they differ.
  struct Face {
    std::string name;
    Sprite picture;
    std::string level;
    bool operator==(const Face&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Face& face) {
      return out << face.name << " " << (face.picture.bitmap ? "a photograph" : face.picture.art) << " level "
                 << face.level;
    }
  };
  // The opponents' places, from the player's left.
  std::vector<const Node*> OpponentsIn(const std::string& scene) {
    std::vector<const Node*> places;
    for (const char* seat : {"seat_1", "seat_2", "seat_3"}) places.push_back(GetStage().scenes.Find(scene)->Find(seat));
    return places;
  }
  // Leaves the level empty for the caller, because the search shows it on the seat and the table
  // only in a panel.
  static Face FaceAt(const Node& place, std::string_view picture) {
    return {*place.Find("seat_name")->ShownText(), static_cast<const Image*>(place.Find(picture))->GetSprite()};
  }
  std::vector<Face> OpponentsSearched() {
    std::vector<Face> faces;
    for (const Node* place : OpponentsIn(scene::kMatchMaking)) {
      faces.push_back(FaceAt(*place, "picture"));
      faces.back().level = *place->Find("seat_level")->ShownText();
    }
    return faces;
  }
  // The level is the one in the panel that a tap on the seat opens.
  std::vector<Face> OpponentsSeated(const std::string& table) {
    std::vector<Face> faces;
    for (const Node* place : OpponentsIn(table)) {
      faces.push_back(FaceAt(*place, "ProfilePic"));
      driver->Tap(*place->Find("profile_button"));
      // The panel needs time to open before its level is read, and again to close before the next
      // seat is tapped.
      driver->Wait(0.6);
      faces.back().level = driver->TextOf("info_level");
      driver->Tap(*driver->Get("player_info_panel").Find("close"));
      driver->Wait(0.6);
    }
    return faces;
  }
  // Plays the search to the offline table that stands in for the room, and compares the faces at both.
  void ExpectTheOpponentsShownToSit(const std::string& table = scene::kHazariOffline) {
    // Returns as soon as the table is asked for, while the search scene still exists. Its faces
    // must be read now, before the table replaces it.
    SecondsUntil(table);
    const std::vector<Face> searched = OpponentsSearched();
    driver->Until(5, "profile_button");
    driver->Wait(1);
    EXPECT_THAT(OpponentsSeated(table), testing::ElementsAreArray(searched));
  }
};

TEST_F(RandomMatchTest, AFirstMatchIsMadeUpWithTheOpponentsThatTheTableWillSeat) {
  Prepare(GameType::NINE_CARD);
  // Takes the place of the empty scene from Prepare, since the seats of a real table are needed
  // here.
  GetStage().scenes.Register(scene::kNineCardOffline, BuildNineCardOfflineScene);
  // Without any experience the player counts as new, and the match is made up without even
  // connecting.
  driver->SetXp(0);
  Search();
  EXPECT_EQ(driver->TextOf("win_upto"), "Win Upto 40 Per Round");
  SecondsUntil(scene::kNineCardOffline);
  const auto& names = FakePlayerProfile::Instance()->playerNameIndexs;
  EXPECT_THAT(SeatNames(), ElementsAre("Mira", names[0], names[1], names[2]));
  EXPECT_FALSE(Rooms().IsConnected());
  // The table has already been asked for, so the wait inside ends at once and the search can still
  // be read.
  ExpectTheOpponentsShownToSit(scene::kNineCardOffline);
}

TEST_F(RandomMatchTest, TheStakesAreInThePileBeforeTheTableOpens) {
  Prepare();
  driver->SetXp(0);
  Search();
  // The list is empty while no status is on the screen, so that is checked before the first entry
  // is used.
  Await(20, [this] { return !TextsOf("status").empty() && TextsOf("status")[0] == "Table full. Get ready!"; });
  Await(3, [] { return SceneLoader::Instance()->GetCurrentSceneName() == scene::kHazariOffline; });
  const Node* search = GetStage().scenes.Find(scene::kMatchMaking);
  ASSERT_NE(search, nullptr);
  // The search scene is still there at this moment, but the last coin must have finished its
  // flight.
  EXPECT_EQ(search->Find("flying_coin"), nullptr);
}

TEST_F(RandomMatchTest, MaintenanceGivesTheMadeUpMatch) {
  CloseForMaintenance();
  Prepare();
  Search();
  EXPECT_LT(SecondsUntil(scene::kHazariOffline), 10.5);
  EXPECT_FALSE(Rooms().IsConnected());
}

TEST_F(RandomMatchTest, TwoPeopleGetTwoComputerPlayersAndKeepTheirRoom) {
  Prepare();
  Search();
  AwaitRoom();
  RoomClient& rafi = Arrive("Rafi");
  EXPECT_NEAR(SecondsUntil(scene::kHazariOnline), 9.8, 0.3);
  // Read while the search scene exists, to be compared with the names in the room after the table
  // has opened.
  const std::vector<std::string> shown = SeatNames();
  driver->Until(5, scene::kHazariOnline);

  const RoomState& room = *rafi.CurrentRoom();
  EXPECT_THAT(shown, ElementsAre("Mira", "Rafi", room.TextProperty("Bot0Name"), room.TextProperty("Bot1Name")));
  EXPECT_EQ(room.TextProperty(kRoomIdProperty).size(), 36u);
  // A started match takes no newcomers, so the room is both closed and hidden.
  EXPECT_FALSE(room.open || room.visible);
  EXPECT_EQ(Rooms().LocalSeat(), 0);
  EXPECT_EQ(Prefs().GetString(kMultiplayerGameTypeKey), "RandomMatch");
}

TEST_F(RandomMatchTest, ANewcomerTakesTheFreedSlotAndTheFourthStartsTheMatch) {
  Prepare();
  // The name has 27 code points of three UTF-8 bytes each. The seat is expected to show the first
  // 12 whole, so the cut must not count bytes.
  Session().SetPlayerName("আবদুল্লাহআবদুল্লাহআবদুল্লাহ");
  Search();
  AwaitRoom();
  RoomClient& first = Arrive("Anik");
  Arrive("Bela");
  first.LeaveRoom();
  // Lets the departure reach the screen, so that Chitra finds the first opponent's place free.
  // Bela must not move up into it.
  driver->Wait(1.1);
  Arrive("Chitra");
  EXPECT_THAT(SeatNames(), ElementsAre("আবদুল্লাহআবদ", "Chitra", "Bela", "Player 4"));
  Arrive("Dipu");
  // The fourth arrival starts the match at once, during the short wait inside Join, and no
  // computer player is named in the room.
  EXPECT_EQ(SecondsUntil(scene::kHazariOnline), 0);
  EXPECT_FALSE(Rooms().CurrentRoom()->properties.contains("Bot0Name"));
}

// Rafi leaves once the computer players have come, so his place is still searched when the match starts.
TEST_F(RandomMatchTest, APlayerLeftAloneSitsWithTheOpponentsThatTheSearchShowed) {
  Prepare();
  GetStage().scenes.Register(scene::kHazariOffline, BuildHazariOfflineScene);
  Search();
  AwaitRoom();
  RoomClient& rafi = Arrive("Rafi");
  // The last placeholder goes when the computer players have taken their seats.
  Await(8, [this] { return std::ranges::count(SeatNames(), "Player 4") == 0; });
  rafi.LeaveRoom();
  driver->Wait(0.2);
  // Rafi's place is a placeholder again, and the match has to fill it with someone whom the table
  // will seat as well.
  EXPECT_THAT(SeatNames(), testing::Contains("Player 2"));
  ExpectTheOpponentsShownToSit();
}

// The host announces itself and two computer players, and then stalls. When it has been removed, one of the new
// master's computer players takes its place on the screen.
TEST_F(RandomMatchTest, ANewMasterLeftAloneSitsWithTheOpponentsThatTheSearchShowed) {
  Prepare();
  GetStage().scenes.Register(scene::kHazariOffline, BuildHazariOfflineScene);
  // The room exists before the search begins, so the local player joins it as a guest and is not
  // its master.
  RoomClient& host = HostOf(RoomOptions::Public(kHazariRoom));
  const std::string hostId = mates.back().account.PlayerId();
  Search();
  AwaitRoom();
  // One client speaks for three seats: the host under its real id and two computer players under
  // made-up ones. Seats show only the first word, so Nadia Islam appears as Nadia.
  for (const LobbyPlayer& player :
       {LobbyPlayer{"Host", "3", 7, 18, hostId}, LobbyPlayer{"Nadia Islam", "8", 9, 102, "41"},
        LobbyPlayer{"Rakib", "12", 4, 18, "42"}}) {
    host.Send(ProfileCall<calls::LobbyProfileSync>(player));
  }
  driver->Wait(0.2);
  EXPECT_THAT(SeatNames(), ElementsAre("Mira", "Host", "Nadia", "Rakib"));
  ExpectTheOpponentsShownToSit();
  EXPECT_FALSE(host.IsConnected());
}

TEST_F(RandomMatchTest, AStalledMasterIsReplacedAndRemoved) {
  Prepare();
  RoomClient& host = HostOf(RoomOptions::Public(kHazariRoom));
  Search();
  AwaitRoom();
  Arrive("Rafi");
  // The search takes about 10 seconds, the silent master is then given 9, and 3 more pass before
  // the match starts: 22 in all.
  EXPECT_NEAR(SecondsUntil(scene::kHazariOnline), 10 + 9 + 3, 1.5);
  EXPECT_FALSE(host.IsConnected());
  EXPECT_EQ(Rooms().CurrentRoom()->SeatedPeople(), 2);
}

TEST_F(RandomMatchTest, WhoeverTookOverFirstIsGivenTimeToStart) {
  Prepare();
  HostOf(RoomOptions::Public(kHazariRoom));
  Search();
  AwaitRoom();
  RoomClient& rafi = Arrive("Rafi");
  driver->Wait(17);
  // Rafi takes over at about 17 seconds, before the first master's time is up at 10 + 9 = 19.
  // Three seconds later a whole new 9 + 3 still lies ahead, where without him the table would be
  // due at 22.
  rafi.RequestMaster();
  driver->Wait(3);
  EXPECT_TRUE(rafi.IsMaster());
  EXPECT_NEAR(SecondsUntil(scene::kHazariOnline), 9 + 3, 0.5);
  EXPECT_FALSE(rafi.IsConnected());
}

TEST_F(RandomMatchTest, EveryOtherWayOutLeavesTheRoom) {
  // The two pauses lie on either side of 7 seconds: the longer one ends in the lobby, the shorter
  // one in a made-up match.
  const std::pair<const char*, std::function<void()>> ways[] = {
      {scene::kLobby, [this] { driver->Tap("back"); }},
      {scene::kLobby, [this] { driver->PressKey(Key::kEscape); }},
      {scene::kLobby, [this] { driver->Pause(7.1); }},
      {scene::kHazariOffline, [this] { driver->Pause(6.9); }}};
  Prepare();
  for (const auto& [next, leave] : ways) {
    Search();
    AwaitRoom();
    leave();
    SecondsUntil(next);
    EXPECT_FALSE(Rooms().InRoom()) << next;
    // SecondsUntil returns when the scene is asked for. The next round must wait until it is open
    // before it starts another search.
    driver->Until(5, next);
  }
}

TEST_F(RandomMatchTest, AMadeUpMatchAfterALostLinkJoinsNoRoom) {
  Prepare();
  Search();
  driver->Until(3, "time_left");
  // The link is cut only briefly, so the app is online again when a public room appears. The
  // search must still keep out of it, which leaves the host alone there.
  driver->SetOnline(false);
  driver->Wait(0.1);
  driver->SetOnline(true);
  driver->Until(3, "Mira");
  RoomClient& host = HostOf(RoomOptions::Public(kHazariRoom));
  SecondsUntil(scene::kHazariOffline);
  EXPECT_EQ(host.PlayerCount(), 1);
}

TEST_F(RandomMatchTest, WithoutANetworkItReturnsToTheLobby) {
  Prepare();
  driver->SetOnline(false);
  Search();
  driver->Until(15, "No internet, exiting room!");
  // The toast comes first and leaves the player about three seconds to read it.
  EXPECT_LT(SecondsUntil(scene::kLobby), 3.1);
}

}  // namespace

}  // namespace orlimar

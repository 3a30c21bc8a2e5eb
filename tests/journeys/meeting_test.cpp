#include <gmock/gmock.h>

#include <list>

#include "platform/device/device_identity.hpp"
#include "protocol/backend/sign_in.hpp"
#include "services/scenes/scene_names.hpp"
#include "support/drive_process.hpp"
#include "support/server_process.hpp"
#include "support/synced_lobby.hpp"
#include "support/wire_client.hpp"

namespace orlimar {
namespace {

using Json = nlohmann::json;

std::vector<std::string> TextsOf(const Json& look, std::string_view name) {
  std::vector<std::string> texts;
  for (const Json& node : look["nodes"]) {
    if (node["name"] == name) texts.push_back(node["text"]);
  }
  return texts;
}

// Two people at their own devices, who find each other on a real server by taps alone.
class MeetingTest : public testing::Test {
 protected:
  // Slow enough that a busy machine does not make one miss the other's room.
  static constexpr int kSpeed = 3;

  MeetingTest() {
    for (DriveProcess* person : {&mira, &rafi}) {
      person->Do({"open lobby_scene", "tapwhen 60 login_later", "wait 2", "tapwhen 60 door_hazari",
                  "until 60 name_panel", "wait 1", person == &mira ? "type Mira" : "type Rafi", "tap name_enter",
                  person == &mira ? "until 60 MIRA" : "until 60 RAFI", "wait 1", "look"});
    }
    mira.NextLook();
    rafi.NextLook();
  }

  WireClient& Connect(const char* path) {
    const auto wait = [this](const auto& done) { Eventually([&] { return mainLoop.RunAll(), done(); }); };
    return accounts.emplace_back(connector, server.address + path, wait);
  }

  void ExpectBothAt(const std::string& table) {
    mira.Do({"until 60 " + table, "until 60 RAFI", "look"});
    rafi.Do({"until 60 " + table, "until 60 MIRA", "look"});
    const Json hers = mira.NextLook();
    const Json his = rafi.NextLook();
    EXPECT_EQ(hers["scene"], table);
    EXPECT_EQ(his["scene"], table);
  }

  TempFolder data;
  ServerProcess server{data.Path()};
  DriveProcess mira{server.address, 1, kSpeed};
  DriveProcess rafi{server.address, 2, kSpeed};

 private:
  TaskQueue mainLoop;
  Connector connector{mainLoop};
  std::list<WireClient> accounts;
};

TEST_F(MeetingTest, ByARandomSearch) {
  for (DriveProcess* person : {&mira, &rafi}) person->Do({"xp 5", "tapwhen 60 door_hazari", "wait 1"});
  mira.Do({"tapwhen 60 table_250", "until 60 time_left"});
  mira.Look();
  rafi.Do({"tapwhen 60 table_250"});
  ExpectBothAt(scene::kHazariOnline);
}

// Tapped in the same instant, the two searches run in step, and each is refused when the other is.
TEST_F(MeetingTest, BySearchesStartedTogether) {
  for (DriveProcess* person : {&mira, &rafi})
    person->Do({"xp 5", "tapwhen 60 door_hazari", "until 60 table_250", "wait 1", "look"});
  mira.NextLook();
  rafi.NextLook();
  for (DriveProcess* person : {&mira, &rafi}) person->Do({"tap table_250"});
  ExpectBothAt(scene::kHazariOnline);
}

// A player's first random match is made up, so these two have played before: the server holds their experience, and
// the lobby, opened again, reads it. Each then reaches the search by the lobby's taps, a moment after the other, as two
// people do.
TEST_F(MeetingTest, ByTapsAMomentApart) {
  for (DriveProcess* person : {&mira, &rafi}) {
    WireClient& account = Connect(backend::kBackendPath);
    account.LogIn(backend::LoginWithCustomId{DeviceIdentity::Load(person->home / "data").deviceId});
    account.Do(backend::AddCurrencyAmount{"5"}, "played before by " + account.id);
    person->Do({"open lobby_scene", "until 60 door_hazari", "wait 2"});
  }
  // In seconds of the apps' own clocks, which the later one waits before its tap.
  for (const std::string skew : {"0.5", "2", "1.2", "1.6"}) {
    for (DriveProcess* person : {&mira, &rafi}) person->Do({"tapwhen 60 door_hazari", "until 60 table_250", "wait 1"});
    EXPECT_EQ(mira.Look()["xp"], 5);
    EXPECT_EQ(rafi.Look()["xp"], 5);
    mira.Do({"tap table_250"});
    rafi.Do({"wait " + skew, "tap table_250"});
    ExpectBothAt(scene::kHazariOnline);
    for (DriveProcess* person : {&mira, &rafi}) person->Do({"open lobby_scene", "until 60 door_hazari"});
  }
}

TEST_F(MeetingTest, ByATableCode) {
  mira.Do({"tapwhen 60 private_table", "tapwhen 60 private_create", "tapwhen 60 choose_nine_card",
           "tapwhen 60 create_table", "until 60 1/4"});
  const std::string code = TextsOf(mira.Look(), "table_code").at(0);
  rafi.Do({"tapwhen 60 private_table", "tapwhen 60 private_join", "type " + ToLower(code), "tapwhen 60 enter_code",
           "until 60 game_cost"});
  EXPECT_THAT(TextsOf(rafi.Look(), "game_cost"), testing::ElementsAre("10 Coin"));
  mira.Do({"until 60 2/4", "tapwhen 60 start_match"});
  ExpectBothAt(scene::kNineCardOnline);
}

TEST_F(MeetingTest, ByAnInvitation) {
  WireClient& his = Connect(backend::kBackendPath);
  his.LogIn(backend::LoginWithCustomId{DeviceIdentity::Load(rafi.home / "data").deviceId});
  WireClient& hers = Connect(backend::kBackendPath);
  hers.LogIn(
      backend::LoginWithSocialToken{Connect(backend::kSignInPath).Do(backend::SignIn{"MIRA", "open sesame"}).token});
  hers.Do(backend::AddFriend{his.id});

  mira.Do({"tapwhen 60 sign_in", "tapwhen 60 login", "tapwhen 60 sign_in_name", "type MIRA", "tap sign_in_password",
           "type open sesame", "tap sign_in_submit", "tapwhen 60 allow"});
  mira.Do({"tapwhen 60 friends", "tapwhen 60 challenge", "tapwhen 60 send_challenge", "until 60 1/4"});
  mira.Look();
  rafi.Do({"tapwhen 60 accept_invitation"});
  mira.Do({"until 60 2/4", "tapwhen 60 start_match"});
  ExpectBothAt(scene::kHazariOnline);
}

using LoneSearchTest = SyncedLobbyTest;

TEST_F(LoneSearchTest, APlayerWhoFindsNobodyGetsTheDressedTable) {
  OpenLobby();
  Session().SetPlayerName("Mira");
  driver->SetXp(5);
  const int coins = driver->Coins();
  Press("door_hazari");
  Press("table_250");
  driver->Until(3, "Win Upto 750");
  driver->Until(18, "Table full");
  driver->Until(6, scene::kHazariOffline);
  driver->Until(15, "Sorting");
  EXPECT_EQ(driver->Coins(), coins - 250);
  EXPECT_FALSE(Use<RoomClient>().InRoom());
}

}  // namespace

}  // namespace orlimar

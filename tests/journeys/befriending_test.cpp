#include <gmock/gmock.h>

#include "services/language/language.hpp"
#include "services/scenes/scene_names.hpp"
#include "support/drive_process.hpp"
#include "support/online_table_fixture.hpp"
#include "support/server_process.hpp"
#include "support/synced_lobby.hpp"

namespace orlimar {
namespace {

using Json = nlohmann::json;
using testing::ElementsAre;

// Adding a friend is one way, so the friend has nobody to watch, and must still be seen by the one who added them.
class AddedOneWay : public SyncedLobbyTest {
 protected:
  void SetUp() override {
    OpenLobby();
    rumi.emplace(*driver, "Rumi");
    rumi->Ask(backend::AddFriend{Session().MyPlayfabID});
  }
  void TearDown() override {
    rumi.reset();
    SyncedLobbyTest::TearDown();
  }

  StatusType SeenByRumi() {
    driver->Wait(6);  // the session tries to open presence every 5 s
    rumi->Report(StatusType::LOBBY, {Session().MyPlayfabID});
    return rumi->seen[Session().MyPlayfabID];
  }

  std::optional<OtherPlayer> rumi;
};

TEST_F(AddedOneWay, APlayerWithoutFriendsIsSeenInTheLobbyAlsoAfterTheLinkComesBackAndAfterARestart) {
  EXPECT_TRUE(Session().MyFriendList.empty());
  EXPECT_EQ(SeenByRumi(), StatusType::LOBBY);
  SetOnline(false);
  SetOnline(true);
  EXPECT_EQ(SeenByRumi(), StatusType::LOBBY);

  rumi.reset();
  Restart();
  OpenLobby();
  rumi.emplace(*driver, "Rumi");
  EXPECT_EQ(SeenByRumi(), StatusType::LOBBY);
}

// The toast names the new friend as their seat does, in the letter case and the digits of the name as it was written.
class NamedInTheToast : public OnlineTableTest, public testing::WithParamInterface<LanguageType> {};

TEST_P(NamedInTheToast, AsTheSeatShowsThem) {
  constexpr int kMitusPlace = 3;
  Gather(GameType::HAZARI, 2, 1);
  OpenTable();
  TableMate& mitu = mates.front();
  mitu.rooms.Send(calls::PlayerProfileSync{.seat = 0, .playerName = "mituK7", .profilePic = "7"});
  mitu.rooms.Send(calls::PlayerInfoSync{.playfabId = mitu.account.PlayerId()});
  mitu.StartTable();
  Await(10, [&] { return driver->CanTap("play"); });
  Language::Instance()->ChangeLanguage(static_cast<int>(GetParam()));

  EXPECT_EQ(AtSeat(kMitusPlace, "seat_name").ShownText(), "mituK7");
  driver->Tap(AtSeat(kMitusPlace, "profile_button"));
  driver->Wait(0.6);
  driver->Tap("add_friend");
  const std::string words = GetParam() == LanguageType::BANGLA ? " এখন আপনার বন্ধু" : " added as friend";
  std::string toast;
  static_cast<void>(driver->WaitUntil(2, [&] {
    if (driver->Shows("toast_text")) toast = driver->TextOf("toast_text");
    return toast.ends_with(words);
  }));
  EXPECT_EQ(toast, "mituK7" + words);
}

INSTANTIATE_TEST_SUITE_P(InEitherLanguage, NamedInTheToast,
                         testing::Values(LanguageType::ENGLISH, LanguageType::BANGLA));

std::vector<std::string> TextsOf(const Json& look, std::string_view name) {
  std::vector<std::string> texts;
  for (const Json& node : look["nodes"]) {
    if (node["name"] == name) texts.push_back(node["text"]);
  }
  return texts;
}

// Two people at their own devices and one real server, who sign in, meet at a private table and befriend each other
// there, all by taps.
class BefriendedAtATable : public testing::Test {
 protected:
  static constexpr int kSpeed = 3;

  struct Person {
    std::string name;
    DriveProcess drive;
  };

  BefriendedAtATable() {
    for (Person* person : {&mira, &rafi}) {
      person->drive.Do({"open lobby_scene", "tapwhen 60 login_later", "tapwhen 60 sign_in", "tapwhen 60 login",
                        "tapwhen 60 sign_in_name", "type " + person->name, "tap sign_in_password", "type open sesame",
                        "tap sign_in_submit", "tapwhen 60 allow", "until 60 " + person->name, "wait 2", "look"});
      person->drive.NextLook();
    }
  }

  void MeetAtAPrivateTable() {
    mira.drive.Do({"tapwhen 60 private_table", "tapwhen 60 private_create", "tapwhen 60 choose_nine_card",
                   "tapwhen 60 create_table", "until 60 1/4"});
    const std::string code = TextsOf(mira.drive.Look(), "table_code").at(0);
    rafi.drive.Do({"tapwhen 60 private_table", "tapwhen 60 private_join", "type " + code, "tapwhen 60 enter_code",
                   "until 60 game_cost"});
    mira.drive.Do({"until 60 2/4", "tapwhen 60 start_match"});
    for (Person* person : {&mira, &rafi}) person->drive.Do({"until 60 " + std::string(scene::kNineCardOnline)});
  }

  // Opens the seat of `other` and adds them; gives what the toast says.
  std::string AddAtTheTable(Person& person, const Person& other) {
    person.drive.Do({"until 60 " + other.name, "wait 1"});
    const Json look = person.drive.Look();
    const Json* name = nullptr;
    for (const Json& node : look["nodes"]) {
      if (node["text"] == other.name) name = &node;
    }
    const auto distance = [&](const Json& node) {
      return std::hypot(node["x"].get<double>() - (*name)["x"].get<double>(),
                        node["y"].get<double>() - (*name)["y"].get<double>());
    };
    const Json* button = nullptr;
    for (const Json& node : look["nodes"]) {
      if (node["name"] == "profile_button" && node.contains("tap") && (!button || distance(node) < distance(*button)))
        button = &node;
    }
    const Json at = button->at("tap");
    person.drive.Do({fmt::format("tap {} {}", at[0].get<double>(), at[1].get<double>()), "tapwhen 5 add_friend",
                     "until 5 toast_text", "wait 0.5"});
    const std::vector<std::string> toast = TextsOf(person.drive.Look(), "toast_text");
    return toast.empty() ? "" : toast[0];
  }

  void BackToTheLobby(Person& person) {
    person.drive.Do(
        {"wait 2", "key escape", "wait 1", "tapwhen 10 back", "tapwhen 10 yes", "until 60 lobby_scene", "wait 3"});
    const Json look = person.drive.Look();
    if (std::ranges::any_of(look["nodes"], [](const Json& n) { return n["name"] == "close_advert"; }))
      person.drive.Do({"tap close_advert", "wait 1"});
    person.drive.Do({"tapwhen 20 friends", "wait 1"});
  }

  // The friend's status as the friends panel shows it, once it reads `status`, or at last.
  std::string StatusOfFriend(Person& person, const Person& other, const std::string& status) {
    Json look;
    for (int tries = 0; tries < 15; ++tries) {
      look = person.drive.Look();
      if (TextsOf(look, "friend_status") == std::vector{status}) break;
      person.drive.Do({"wait 1"});
    }
    EXPECT_THAT(TextsOf(look, "friend_name"), ElementsAre(other.name));
    const std::vector<std::string> statuses = TextsOf(look, "friend_status");
    return statuses.empty() ? "" : statuses[0];
  }

  TempFolder data;
  std::optional<ServerProcess> server{std::in_place, data.Path()};
  const std::string address = server->address;
  Person mira{"miraK7", {address, 1, kSpeed}};
  Person rafi{"rafiB9", {address, 2, kSpeed}};
};

TEST_F(BefriendedAtATable, SeeEachOtherInTheLobbyAlsoAfterTheServerIsKilledAndUntilOneQuits) {
  MeetAtAPrivateTable();
  // Named as their seats show them, though the toast writes its own words in sentence case.
  EXPECT_EQ(AddAtTheTable(mira, rafi), "rafiB9 added as friend");
  EXPECT_EQ(AddAtTheTable(rafi, mira), "miraK7 added as friend");
  for (Person* person : {&mira, &rafi}) BackToTheLobby(*person);
  EXPECT_EQ(StatusOfFriend(mira, rafi, "In Lobby"), "In Lobby");
  EXPECT_EQ(StatusOfFriend(rafi, mira, "In Lobby"), "In Lobby");

  server->Send(SIGKILL);
  server->Wait();
  server.emplace(data.Path(), std::vector<std::string>{}, address.substr(address.rfind('/') + 1));
  // Both links open again within the session's 5 s, and each new one starts from nobody being seen, so what shows
  // after that has come from the new server.
  mira.drive.Do({"wait 12"});
  EXPECT_EQ(StatusOfFriend(mira, rafi, "In Lobby"), "In Lobby");
  EXPECT_EQ(StatusOfFriend(rafi, mira, "In Lobby"), "In Lobby");

  // Closed as the desktop closes it.
  rafi.drive.process.Send(SIGTERM);
  rafi.drive.process.Wait();
  EXPECT_EQ(StatusOfFriend(mira, rafi, "Offline"), "Offline");
}

}  // namespace
}  // namespace orlimar

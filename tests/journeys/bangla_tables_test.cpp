#include <regex>
#include <set>

#include "lobby/lobby_fixture.hpp"
#include "support/online_table_fixture.hpp"

namespace orlimar {
namespace {

struct Table {
  const char* name;
  std::vector<const char*> way;      // from the lobby to the table
  std::vector<const char*> presses;  // what the person does now and then
  int coins = 50000;
};

// Words kept in the Latin alphabet in Bangla: people's names, the games' and tables' own names, a player's code.
const std::set<std::string> kUntranslated = {"seat_name", "player_name", "game_name", "row_name", "player_id", "games"};

// What the screen says in English words, once names are taken out.
std::vector<std::string> EnglishIn(const std::vector<Sight>& sights) {
  std::vector<std::string> names;
  for (const Sight& sight : sights) {
    if (kUntranslated.contains(sight.name) && !sight.text.empty()) names.push_back(sight.text);
  }
  static const std::regex kWord("[A-Za-z]{2,}");
  std::vector<std::string> english;
  for (const Sight& sight : sights) {
    if (kUntranslated.contains(sight.name) || sight.text.empty()) continue;
    std::string text = sight.text;
    for (const std::string& name : names) {
      for (std::size_t at; (at = text.find(name)) != std::string::npos;) text.erase(at, name.size());
    }
    if (std::regex_search(text, kWord)) english.push_back(sight.name + ": " + sight.text);
  }
  return english;
}

// Presses one of `presses` now and then for `seconds`, and gathers the English seen meanwhile.
std::set<std::string> EnglishWhilePressing(Driver& driver, const std::vector<const char*>& presses, double seconds) {
  Random random(5);
  std::set<std::string> english;
  for (double began = driver.Time(); driver.Time() - began < seconds;) {
    driver.Wait(0.25);
    for (const std::string& line : EnglishIn(driver.Look())) english.insert(line);
    const char* press = random.Pick(presses);
    if (random.Chance(0.2f) && driver.CanTap(press)) driver.Tap(press);
  }
  return english;
}

class BanglaTable : public LobbyTest, public testing::WithParamInterface<Table> {
 protected:
  void ChooseBangla() {
    Press("settings");
    Press("language_right");
    Press("close");
  }
};

TEST_P(BanglaTable, SaysEverythingInBangla) {
  OpenLobby();
  driver->SetCoins(GetParam().coins);
  ChooseBangla();
  for (const char* button : GetParam().way) Press(button);
  EXPECT_THAT(EnglishWhilePressing(*driver, GetParam().presses, 150), testing::IsEmpty());
}

// Sorting and grouping by turns, so that each name of the sort button and of the groups is seen.
const std::vector<const char*> kHandPresses = {"sort", "sort", "hint", "group", "undo", "play", "okay", "play_again"};

INSTANTIATE_TEST_SUITE_P(
    Tables, BanglaTable,
    testing::Values(Table{"teen_patti", {"door_teen_patti"}, {"chaal", "see_cards", "side_show", "plus"}},
                    Table{"poker", {"door_poker"}, {"call", "check", "raise", "confirm_raise"}},
                    Table{"rummy", {"door_rummy"}, {"closed_pile", "drop"}},
                    Table{"andar_bahar", {"door_andar_bahar"}, {"bet_andar", "plus_bahar", "bet_bahar", "skip"}},
                    Table{"practice_hazari", {"door_offline", "offline_hazari"}, kHandPresses},
                    Table{"practice_nine_card", {"door_offline", "offline_nine_card"}, kHandPresses},
                    Table{"paid_hazari", {"door_hazari", "table_250"}, kHandPresses},
                    Table{"paid_nine_card", {"door_nine_card", "table_10"}, kHandPresses},
                    // Until the fee can no longer be paid and the table sends the player back.
                    Table{"paid_nine_card_to_the_last_coin", {"door_nine_card", "table_10"}, kHandPresses, 20},
                    Table{"classic_hazari", {"settings", "classic_hazari"}, kHandPresses},
                    Table{"classic_nine_card", {"settings", "classic_nine_card"}, kHandPresses},
                    // The lobby and its own panels, with too few coins for most tables.
                    Table{"lobby",
                          {},
                          {"open_wheel", "spin", "close", "shop", "profile", "friends", "free_coins", "collect",
                           "settings", "close_advert", "door_hazari", "table_1000", "door_nine_card", "table_50"},
                          100}),
    [](const auto& info) { return std::string(info.param.name); });

// A room with another person in it, at each online table.
class BanglaOnlineTable : public OnlineTableTest, public testing::WithParamInterface<GameType> {};

TEST_P(BanglaOnlineTable, SaysEverythingInBangla) {
  Prefs().SetInt("currentSelectedLanguageNo", 1);
  SitDown(GetParam(), 2);
  EXPECT_THAT(EnglishWhilePressing(*driver, kHandPresses, 150), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Tables, BanglaOnlineTable, testing::Values(GameType::HAZARI, GameType::NINE_CARD),
                         [](const auto& info) { return info.param == GameType::HAZARI ? "hazari" : "nine_card"; });

// A first launch in Bangla, through the lesson's steps and its three deals.
using BanglaLesson = AppTest;

TEST_F(BanglaLesson, SaysEverythingInBangla) {
  Prefs().SetInt("currentSelectedLanguageNo", 1);
  Start();
  std::set<std::string> english;
  const auto look = [&](double seconds) {
    for (double began = driver->Time(); driver->Time() - began < seconds;) {
      driver->Wait(0.25);
      for (const std::string& line : EnglishIn(driver->Look())) english.insert(line);
    }
  };
  look(10);
  driver->TapWhenReady(15, "sort");
  look(3);
  const Vec2 king = driver->Get("card:KD").CanvasPosition();
  driver->Tap(king);
  driver->Tap(king);
  for (const char* card : {"card:QD", "card:JD", "group"}) driver->TapWhenReady(1, card);
  look(4);
  driver->Drag({20, -280}, {330, -280});
  look(3);
  driver->Drag({330, -280}, {460, -280});
  look(1);
  driver->TapWhenReady(2, "play");
  for (double began = driver->Time(); driver->Time() - began < 120 && !driver->Shows(scene::kLobby);) {
    if (driver->CanTap("hint")) driver->Tap("hint");
    if (driver->CanTap("play")) driver->Tap("play");
    look(1);
  }
  EXPECT_THAT(english, testing::IsEmpty());
}

}  // namespace
}  // namespace orlimar

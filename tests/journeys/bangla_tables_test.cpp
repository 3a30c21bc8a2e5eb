#include <regex>
#include <set>

#include "lobby/lobby_fixture.hpp"

namespace orlimar {
namespace {

struct Table {
  const char* door;
  std::vector<const char*> presses;  // what the person does now and then
};

// Words that stay in the Latin alphabet in Bangla: people's names and the tables' own names.
const std::set<std::string> kUntranslated = {"seat_name", "player_name", "game_name", "row_name"};

class BanglaTable : public LobbyTest, public testing::WithParamInterface<Table> {
 protected:
  void ChooseBangla() {
    Press("settings");
    Press("language_right");
    Press("close");
  }

  // What the screen says in English words, once names are taken out.
  std::vector<std::string> EnglishNow() {
    const std::vector<Sight> sights = driver->Look();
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
};

TEST_P(BanglaTable, SaysEverythingInBangla) {
  OpenLobby();
  driver->SetCoins(50000);
  ChooseBangla();
  Press(GetParam().door);
  Random random(5);
  std::set<std::string> english;
  for (double began = driver->Time(); driver->Time() - began < 150;) {
    driver->Wait(0.25);
    for (const std::string& line : EnglishNow()) english.insert(line);
    const char* press = random.Pick(GetParam().presses);
    if (random.Chance(0.2f) && driver->CanTap(press)) driver->Tap(press);
  }
  EXPECT_THAT(english, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Tables, BanglaTable,
                         testing::Values(Table{"door_teen_patti", {"chaal", "see_cards", "side_show", "plus"}},
                                         Table{"door_poker", {"call", "check", "raise", "confirm_raise"}},
                                         Table{"door_rummy", {"closed_pile", "drop"}},
                                         Table{"door_andar_bahar", {"bet_andar", "plus_bahar", "bet_bahar", "skip"}}),
                         [](const auto& info) { return std::string(info.param.door).substr(5); });

}  // namespace
}  // namespace orlimar

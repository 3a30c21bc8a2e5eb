/*
 * Plays whole matches between app processes, one per seat, on one real server, and checks that the
 * screens agree and that coins and experience come out right. Meet seats the people and notes
 * their balances before a fee is taken. PlayDeal queues a deal's commands in each app, then reads
 * the looks back in the same order, so a look left unread would shift the later ones. The tests
 * add fees and prizes to each Person, and ExpectAccountsRight compares these sums with the app and
 * with its account on the server.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <list>
#include <nlohmann/json.hpp>

#include "games/leads/hand/table_layout.hpp"
#include "platform/device/device_identity.hpp"
#include "rules/entry.hpp"
#include "rules/leads/judging.hpp"
#include "rules/leads/stakes.hpp"
#include "rules/leads/standings.hpp"
#include "support/drive_process.hpp"
#include "support/server_process.hpp"
#include "support/wire_client.hpp"

namespace orlimar::leads {
namespace {

using Json = nlohmann::json;

constexpr int kFee = entry::hazariGameCost.front();
constexpr int kHandFee = entry::nineCardGameCost.front();

struct Person : DriveProcess {
  Person(const std::string& server, int seat) : DriveProcess(server, seat + 1, 20), seat(seat) {}

  const int seat;
  int coins = 0;
  int xp = 0;
};

// By seat number.
struct SeenLead {
  PerSeat<std::vector<std::string>> cards;
  int winner = -1;
  std::string combination;
  bool operator==(const SeenLead&) const = default;
};

// Each screen shows its own seat as view 0, so view v belongs to seat (v + ownSeat) % kSeatCount:
// with four seats, view 3 on the screen of seat 2 is seat 1. Without this turn the screens could
// not be compared.
SeenLead LeadOn(const Json& look, int ownSeat) {
  SeenLead lead;
  for (const Json& node : look["nodes"]) {
    const std::string name = node["name"];
    for (int view = 0; view < kSeatCount; ++view) {
      const int seat = (view + ownSeat) % kSeatCount;
      const Vec2 offset = Vec2(node["x"].get<float>(), node["y"].get<float>()) - kHandPlaces[view].playSpot;
      // Keeps what lies near a play spot and drops cards elsewhere on the table. The combination's
      // name has to pass too, since its position alone tells who won; otherwise winner stays -1.
      if (std::abs(offset.x) > 110 || offset.y > 10 || offset.y < -70) continue;
      if (name.starts_with("card:")) lead.cards[seat].push_back(name);
      if (name != "winning_combo_name") continue;
      lead.winner = seat;
      lead.combination = node["text"];
    }
  }
  return lead;
}

int PointsOf(const SeenLead& lead) {
  int points = 0;
  for (const auto& group : lead.cards) {
    // The prefix "card:" takes five characters, so card[5] begins the rank. "card:9D" gives 5;
    // "card:10D" begins with '1' and gives 10, like the ace and the court cards. A full pack is
    // worth 32 * 5 + 20 * 10 = 360.
    for (const std::string& card : group) points += card[5] >= '2' && card[5] <= '9' ? 5 : 10;
  }
  return points;
}

// People at their own devices, who meet in a room of a real server.
class OnlineMatchTest : public testing::Test {
 protected:
  OnlineMatchTest() : server(data / "server", {"--config", QuickComputerPlayers()}) {}

  void Meet(const std::string& game) {
    for (int seat = 0; seat < kSeatCount; ++seat) {
      people.emplace_back(server.address, seat).Do({"until 60 seat_0", "open lobby_scene", "until 60 door_hazari"});
    }
    // One at a time: Look answers only after the commands before it, so this person has entered
    // before the next one starts. Seats are expected in that order.
    for (Person& person : people) {
      person.Do({"room " + game + " friends", "wait 5"});
      const Json lobby = person.Look();
      person.coins = lobby["coins"];
      person.xp = lobby["xp"];
    }
    // The master first: it starts the game without latecomers, while nobody would wait long for a late master.
    for (Person& person : people) {
      person.Do({"table", "until 60 seat_0"});
      if (person.seat == 0) person.Look();
    }
  }

  // Everybody taps Ready and watches. Returns the leads, on which all screens have to agree.
  std::vector<SeenLead> PlayDeal(const LeadGame& game) {
    for (Person& person : people) {
      person.Do({"tapwhen 600 play"});
      // Queued for everybody before a look is read, because the apps play at the same time. The
      // wait lets this banner go, or the next until could be met by it again.
      for (int lead = 0; lead < game.LeadCount(); ++lead) person.Do({"until 600 winning_combo", "look", "wait 2.1"});
    }
    std::vector<SeenLead> leads;
    for (int lead = 0; lead < game.LeadCount(); ++lead) {
      for (Person& person : people) {
        const SeenLead seen = LeadOn(person.NextLook(), person.seat);
        // The first person left in the list sets the reference, and the others follow in the inner
        // loop, so leads.back() is there for them. After the kill that is seat 1.
        if (&person == &people.front()) leads.push_back(seen);
        EXPECT_EQ(seen, leads.back()) << "seat " << person.seat << ", lead " << lead;
        // Holds for each seat on the screen, including one whose person is gone.
        EXPECT_THAT(seen.cards, testing::Each(testing::SizeIs(game.GroupSize(lead))));
      }
    }
    return leads;
  }

  void ExpectAccountsRight() {
    for (Person& person : people) {
      const Json look = person.Look();
      EXPECT_EQ(look["coins"], person.coins) << "seat " << person.seat;
      EXPECT_EQ(look["xp"], person.xp) << "seat " << person.seat;

      // The connection's work is queued on mainLoop, so waiting has to run that queue or the reply
      // would not be handled.
      const auto wait = [this](const auto& done) { Eventually([&] { return mainLoop.RunAll(), done(); }); };
      WireClient account(connector, server.address + backend::kBackendPath, wait);
      account.LogIn(backend::LoginWithCustomId{DeviceIdentity::Load(person.home / "data").deviceId});
      EXPECT_TRUE(Eventually([&] { return account.Balance() == person.coins; })) << "seat " << person.seat;
    }
  }

  // Declared before the server, because the settings file is written here while the server is
  // being constructed. People come last of the three and so are destroyed before their server.
  TempFolder data;
  ServerProcess server;
  std::list<Person> people;

 private:
  std::string QuickComputerPlayers() {
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before its path reaches the server. Equal bounds leave no spread in the delay.
    std::ofstream(data / "settings.json") << R"({"rooms": {"computerReadyEarliest": 4, "computerReadyLatest": 4}})";
    return data / "settings.json";
  }

  TaskQueue mainLoop;
  Connector connector{mainLoop};
};

TEST_F(OnlineMatchTest, AHazariMatchGoesOnToAThousandAfterTheMasterIsKilled) {
  Meet("hazari");
  PerSeat<int> totals{};
  while (!IsHazariMatchOver(totals)) {
    // No deal is worth enough to get from below half-way to the end.
    if (people.front().seat == 0 && std::ranges::max(totals) >= HAZAR_VALUE / 2) {
      // The sort button shows that the new hand has arrived, and Look waits for it, so the master
      // dies in the middle of a deal.
      people.front().Do({"tapwhen 600 sort"});
      people.front().Look();
      people.front().process.Send(SIGKILL);
      people.pop_front();
    }
    for (const SeenLead& lead : PlayDeal(kHazari)) totals.at(lead.winner) += PointsOf(lead);
  }

  const std::vector<int> ranking = RankSeats(totals);
  for (Person& person : people) {
    person.Do({"until 600 leaderboard", "wait 1.5"});
    const Json board = person.Look();
    std::vector<int> shown;
    for (const Json& node : board["nodes"]) {
      if (node["name"] == "row_score") shown.push_back(std::stoi(node["text"].get<std::string>()));
    }
    // The board has its own row order, so only the set of scores is compared, with the killed
    // master's among them.
    EXPECT_THAT(shown, testing::UnorderedElementsAreArray(totals));
    const int position = GetPlayerPosition(ranking, person.seat);
    person.coins += HazariPrize(kFee, position) - kFee;
    person.xp += HazariXp(position);
  }
  ExpectAccountsRight();
}

TEST_F(OnlineMatchTest, NineCardPotsGoToTheirWinners) {
  Meet("nine_card");
  int draws = 0;
  for (int match = 0; match < 4; ++match) {
    PerSeat<int> leadsWon{};
    for (const SeenLead& lead : PlayDeal(kNineCard)) ++leadsWon.at(lead.winner);
    const std::optional<int> winner = NineCardWinner(leadsWon);
    for (Person& person : people) {
      // After a draw winner is empty and equals no seat, so everybody just pays. The pot depends
      // on the draws directly before this match, which is why draws changes only after the payout.
      person.coins += (winner == person.seat ? NineCardPot(kHandFee, draws) : 0) - kHandFee;
      person.xp += NineCardXp(winner == person.seat);
    }
    draws = winner ? 0 : draws + 1;
  }

  // The table waits for their hands, and they have paid for those.
  for (Person& person : people) {
    person.Do({"tapwhen 600 sort"});
    person.coins -= kHandFee;
  }
  ExpectAccountsRight();
}

}  // namespace
}  // namespace orlimar::leads

/*
 * Checks the paged boards against a plain sorted list, and the monthly and friends boards against
 * short hand-made cases. Values go in with SendLeaderboard or UpdateStatistic, come back as pages
 * and are compared as tuples of position, value and player. Positions count from zero over the
 * whole board, not within the page.
 */
#include <climits>

#include "base/random.hpp"
#include "support/stepped_server.hpp"

namespace orlimar {
namespace {

using namespace backend;
using enum ErrorCode;
using testing::ElementsAre;
using testing::FieldsAre;
using LeaderboardsTest = SteppedServerTest;

// Position, value and player.
using Places = std::vector<std::tuple<int, int, std::string>>;

Places PlacesOf(const Leaderboard& board) {
  Places places;
  for (const LeaderboardEntry& entry : board) places.emplace_back(entry.position, entry.value, entry.profile.playerId);
  return places;
}

TEST_F(LeaderboardsTest, PagesAndPositionsAgreeWithASortedList) {
  Random random(4);
  const int edges[] = {INT_MIN, INT_MAX, -1, 0, 3, 4, 2000, 2000, 4095, 4096, 1 << 22};
  std::map<std::string, WireClient*> players;
  std::vector<std::pair<std::int64_t, std::string>> sorted;
  for (int i = 0; i < 150; ++i) {
    WireClient& player = Player(std::to_string(i));
    int value = 0;
    for (int change = 0; change < 3; ++change) {
      // Shifting right by a random amount gives values of very different sizes and keeps their
      // sign. The last of the three values is the one that counts, so the earlier ones must leave
      // the board.
      value = random.Chance(0.6f) ? random.Pick(edges) : static_cast<int>(random.Bits()) >> random.Range(0, 30);
      player.Do(SendLeaderboard{value});
    }
    players[player.id] = &player;
    // Negated so that an ascending sort puts the highest value first and settles ties by the
    // smaller player id. It takes 64 bits because -INT_MIN does not fit an int.
    sorted.emplace_back(-std::int64_t{value}, player.id);
  }
  std::ranges::sort(sorted);
  Places all;
  for (const auto& [negated, id] : sorted) all.emplace_back(all.size(), -negated, id);

  for (const auto& place : all) {
    EXPECT_THAT(PlacesOf(players[std::get<2>(place)]->Do(GetLeaderboardAroundPlayer{kTotalCoins})), ElementsAre(place));
  }
  WireClient& unranked = Player("new");
  // A page holds 50 places unless told otherwise, and the one from 120 ends after the remaining
  // 30.
  EXPECT_EQ(PlacesOf(unranked.Do(GetLeaderboard{kTotalCoins})), Places(all.begin(), all.begin() + 50));
  EXPECT_EQ(PlacesOf(unranked.Do(GetLeaderboard{kTotalCoins, 120})), Places(all.begin() + 120, all.end()));
  // Five places around position 70 are 68 to 72, two on either side.
  EXPECT_EQ(PlacesOf(players[sorted[70].second]->Do(GetLeaderboardAroundPlayer{kTotalCoins, 5})),
            Places(all.begin() + 68, all.begin() + 73));
  // A player without a value comes after all 150 ranked ones, not among them where a 0 would sort.
  EXPECT_THAT(PlacesOf(unranked.Do(GetLeaderboardAroundPlayer{kTotalCoins})),
              ElementsAre(FieldsAre(150, 0, unranked.id)));
}

TEST_F(LeaderboardsTest, MonthlyWinningsAddUpAndStartAfreshWithTheMonth) {
  WireClient& player = Player("phone");
  const auto valueOf = [&](const char* name) { return player.Do(GetLeaderboardAroundPlayer{name}).at(0).value; };
  player.Do(SendLeaderboard{77});
  player.Do(UpdateStatistic{kMonthlyWinnings, 100});
  // The month turns 16.5 days after the test's clock starts, so the 50 falls in its last second
  // and joins the 100. One second later the sum is back to 0.
  clock.Advance(16.5 * 24 * 3600 - 1);
  player.Do(UpdateStatistic{kMonthlyWinnings, 50});
  EXPECT_EQ(player.ErrorOf(UpdateStatistic{kMonthlyWinnings, INT_MAX}), kInvalidAmount);
  EXPECT_EQ(player.ErrorOf(UpdateStatistic{kTotalCoins, 1}), kInvalidParams);
  EXPECT_EQ(valueOf(kMonthlyWinnings), 150);

  clock.Advance(1);
  EXPECT_EQ(valueOf(kMonthlyWinnings), 0);
  EXPECT_TRUE(player.Do(GetLeaderboard{kMonthlyWinnings}).empty());
  EXPECT_EQ(valueOf(kTotalCoins), 77);

  // An unknown board, a negative start and a page of 101 places; a page of 100 is still allowed.
  for (const GetLeaderboard& bad : {GetLeaderboard{"Other"}, {kTotalCoins, -1}, {kTotalCoins, 0, 101}}) {
    EXPECT_EQ(player.ErrorOf(bad), kInvalidParams);
  }
}

TEST_F(LeaderboardsTest, TheFriendsBoardHoldsSelfAndEveryFriendEvenWithoutAValue) {
  WireClient& player = Player("phone");
  WireClient& rich = Player("rich");
  WireClient& idle = Player("idle");
  player.Do(SendLeaderboard{-5});
  rich.Do(SendLeaderboard{900});
  rich.Do(SetDisplayName{"Rich"});
  Player("stranger").Do(SendLeaderboard{1000});
  for (const WireClient* other : {&rich, &idle}) player.Do(AddFriend{other->id});

  const Leaderboard board = player.Do(GetFriendsLeaderboard{kTotalCoins, 0, 100});
  // The idle friend counts as 0 and so stands ahead of -5, while the stranger's 1000 does not
  // appear.
  EXPECT_EQ(PlacesOf(board), (Places{{0, 900, rich.id}, {1, 0, idle.id}, {2, -5, player.id}}));
  EXPECT_EQ(board.at(0).displayName, "Rich");
  EXPECT_EQ(PlacesOf(player.Do(GetFriendsLeaderboard{kTotalCoins, 1, 1})), (Places{{1, 0, idle.id}}));
  EXPECT_EQ(PlacesOf(idle.Do(GetFriendsLeaderboard{kTotalCoins})), (Places{{0, 0, idle.id}}));
}

}  // namespace
}  // namespace orlimar

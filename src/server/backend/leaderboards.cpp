/*
 * Answers with pages of two boards, the coin total and the month's winnings, and takes in new
 * values. RankingOf picks the board by the statistic's name, the ranking supplies players with
 * their values, and Entries turns these into numbered rows with profiles. Monthly winnings are
 * added up, while the coin total is replaced by what the device reports. Positions count from 0,
 * as page starts do.
 */
#include "server/backend/leaderboards.hpp"

#include <fmt/chrono.h>

#include "protocol/backend/functions.hpp"

namespace orlimar {
namespace {

using namespace backend;

// Reaching a page costs as much as the rows before it.
constexpr int kFurthestStart = 100'000;

void RequirePage(int start, int most) {
  Require(start >= 0 && start <= kFurthestStart && most >= 1 && most <= kLongestPage, ErrorCode::kInvalidParams,
          "There is no such page.");
}

}  // namespace

void Leaderboards::AddCalls(CallTable& calls) {
  calls.Add<UpdateStatistic>([this](const PlayerId& player, const auto& update) { AddTo(player, update); });
  calls.Add<SendLeaderboard>(
      [this](const PlayerId& player, const auto& call) { RankingOf(kTotalCoins).Set(player, call.value); });
  calls.Add<GetLeaderboard>([this](const PlayerId&, const auto& call) {
    RequirePage(call.start, call.most);
    return Entries(RankingOf(call.statistic).Page(call.start, call.most), call.start);
  });
  calls.Add<GetFriendsLeaderboard>(
      [this](const PlayerId& player, const auto& call) { return AmongFriends(player, call); });
  calls.Add<GetLeaderboardAroundPlayer>(
      [this](const PlayerId& player, const auto& call) { return Around(player, call); });
}

// Each month has a board of its own, so nothing has to happen at midnight.
Ranking Leaderboards::RankingOf(std::string_view statistic) {
  if (statistic == kTotalCoins) return Ranking(database, "total");
  Require(statistic == kMonthlyWinnings, ErrorCode::kInvalidParams, "There is no such statistic.");
  // The month is taken in UTC and names the board, as in 2024-03.
  return Ranking(database, fmt::format("{:%Y-%m}", fmt::gmtime(ToUnixTime(clock.Now()))));
}

void Leaderboards::AddTo(const PlayerId& player, const UpdateStatistic& update) {
  Require(update.statistic == kMonthlyWinnings, ErrorCode::kInvalidParams, "That statistic cannot be added to.");
  Ranking ranking = RankingOf(update.statistic);
  // Added in 64 bits, so a sum outside the range of an int is refused below instead of wrapping.
  const std::int64_t sum = std::int64_t{ranking.ValueOf(player).value_or(0)} + update.value;
  Require(std::in_range<int>(sum), ErrorCode::kInvalidAmount, "The statistic cannot hold that much.");
  ranking.Set(player, sum);
}

Leaderboard Leaderboards::AmongFriends(const PlayerId& player, const GetFriendsLeaderboard& call) {
  RequirePage(call.start, call.most);
  Ranking ranking = RankingOf(call.statistic);
  std::vector<Score> scores;
  // UNION adds the caller to the friends, and just once even if the list held that id.
  for (const PlayerId& id : database.Texts("SELECT friend FROM friends WHERE player = ?1 UNION SELECT ?1", {player})) {
    scores.push_back({id, ranking.ValueOf(id).value_or(0)});
  }
  // Higher values come first, and equal ones go by ascending id, so that ties keep their order
  // from page to page.
  std::ranges::sort(
      scores, [](const Score& a, const Score& b) { return std::tie(b.value, a.player) < std::tie(a.value, b.player); });
  // The tail goes first: with 10 scores, start 2 and most 3, 5 remain, then the first 2 go and 3
  // are left. A start past the end leaves none.
  scores.resize(std::min<std::size_t>(scores.size(), call.start + call.most));
  scores.erase(scores.begin(), scores.begin() + std::min<std::size_t>(scores.size(), call.start));
  return Entries(scores, call.start);
}

Leaderboard Leaderboards::Around(const PlayerId& player, const GetLeaderboardAroundPlayer& call) {
  RequirePage(0, call.most);
  Ranking ranking = RankingOf(call.statistic);
  std::vector<Score> scores = ranking.Ahead(player, call.most / 2);
  // Taken before the player joins the list. For 5 rows with 2 ahead and the player at 7, the first
  // position is 5.
  const int firstPosition = ranking.PositionOf(player) - std::ssize(scores);
  scores.push_back({player, ranking.ValueOf(player).value_or(0)});
  // Rows that Ahead could not fill go to those behind: a player at the top of 5 rows gets up to 4
  // behind.
  std::ranges::move(ranking.Behind(player, call.most - std::ssize(scores)), std::back_inserter(scores));
  return Entries(scores, firstPosition);
}

Leaderboard Leaderboards::Entries(const std::vector<Score>& scores, int firstPosition) {
  Leaderboard entries;
  for (const Score& score : scores) {
    const Profile profile = profiles.Read(score.player);
    entries.push_back({firstPosition++, score.value, score.player, profile.displayName, profile});
  }
  return entries;
}

}  // namespace orlimar

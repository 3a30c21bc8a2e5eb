/*
 * Declares the handlers that read and update the rankings; the class holds only references, so the
 * database, the clock and the profiles must outlive it.
 */
#pragma once

#include "server/backend/profiles.hpp"
#include "server/backend/rankings.hpp"

namespace orlimar {

// The two statistics and the ways of looking at them.
class Leaderboards {
 public:
  Leaderboards(Database& database, const Clock& clock, Profiles& profiles)
      : database(database), clock(clock), profiles(profiles) {}

  void AddCalls(CallTable& calls);

 private:
  Ranking RankingOf(std::string_view statistic);
  void AddTo(const PlayerId& player, const backend::UpdateStatistic& update);
  backend::Leaderboard AmongFriends(const PlayerId& player, const backend::GetFriendsLeaderboard& call);
  backend::Leaderboard Around(const PlayerId& player, const backend::GetLeaderboardAroundPlayer& call);
  // `scores` must be in board order without gaps, since positions are counted up from
  // `firstPosition`.
  backend::Leaderboard Entries(const std::vector<Score>& scores, int firstPosition);

  Database& database;
  const Clock& clock;
  Profiles& profiles;
};

}  // namespace orlimar

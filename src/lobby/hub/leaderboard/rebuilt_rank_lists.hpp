#pragma once

#include "lobby/hub/leaderboard/leaderboard_view.hpp"
#include "lobby/hub/leaderboard/rank_row.hpp"

namespace orlimar {

// Fills a leaderboard view with new rows at every answer, and reads the first number of an avatar code. It is for a
// view that no LeaderboardScreen drives.
class RebuiltRankLists {
 public:
  explicit RebuiltRankLists(LeaderboardView view) : view(view) {}

  void GlobalLeaderboardResult(const backend::Leaderboard& answer);
  // Also names the best friend on it to the reminders.
  void FriendsLeaderboardResult(const backend::Leaderboard& answer);

  // Replaces the page's rows by blank ones.
  static std::vector<LeaderboardRankPlayerScript*> CreatePlayerRankPanel(int total, const RankPage& page);
  // Hides the rows that are still blank, and then offers a retry.
  static void HideGarbadgeValueInPanel(const RankPage& page);

 private:
  static void Fill(const RankPage& page, const backend::Leaderboard& answer);
  void NameTopFriend(const backend::Leaderboard& answer) const;

  LeaderboardView view;
};

}  // namespace orlimar

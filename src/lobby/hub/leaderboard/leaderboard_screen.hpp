#pragma once

#include "lobby/hub/leaderboard/leaderboard_view.hpp"
#include "lobby/hub/leaderboard/rank_row.hpp"

namespace orlimar {

// This month's winnings: the player's own, the top of the world's and those of their friends.
class LeaderboardScreen : public Singleton<LeaderboardScreen> {
 public:
  static constexpr int kMostRows = 50;

  LeaderboardScreen(Node& node, LeaderboardView view);

  // Also asks for a refresh.
  void ShowLeaderboardPanel();
  void HideLeaderBoardPanel();
  // 0 global, 1 friends. The first press of a visit goes into its analytics event.
  void GlobalOrFriendsButtonClick(int index);

  void NewLeaderboardSystem();
  void PlayerRankInLeaderBoard(const backend::Leaderboard& answer);
  void OnGlobalLeaderBoardResult(const backend::Leaderboard& answer);
  void OnFriendsLeaderBoardResult(const backend::Leaderboard& answer);

 private:
  // The rows are pooled. Until there are any, the page says why not.
  struct Board {
    RankPage view;
    std::vector<LeaderboardRankPlayerScript*> rows;
    RoutineHandle patience;
  };

  void Start() override;
  void ShowTab(int index);
  void RefreshThroughGate();
  void SetGateOpen(bool open);
  void Await(Board& board);
  static void OfferRetry(Board& board);
  static void Fill(Board& board, const backend::Leaderboard& answer);
  void StartCountdown(backend::UnixTime now);
  Routine TimeChanger(long long totalSeconds);

  LeaderboardView view;
  Board global, friends;
  RoutineHandle countdown;
  bool refreshLeaderboardAllowed = true;
  std::optional<int> FirstClickInLeaderboard;
  std::string DefaultLeaderBoard;
};

}  // namespace orlimar

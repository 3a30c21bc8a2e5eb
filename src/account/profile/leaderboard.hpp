#pragma once

#include "account/connection.hpp"
#include "engine/component.hpp"

namespace orlimar {

// The backend's leaderboards. While nobody is logged in, nothing is sent and no callback runs.
class PlayfabLeaderboard : public Singleton<PlayfabLeaderboard> {
 public:
  using OnBoard = OnResult<backend::Leaderboard>;

  static constexpr const char* LEADERBOARD_NAME = backend::kMonthlyWinnings;

  explicit PlayfabLeaderboard(Node& node) : Singleton(node) {}

  void GetGlobalLeaderboard(int count, OnBoard onResult, Action onFailed, const std::string& statisticName);
  // The player is on it too.
  void GetFriendsLeaderboard(int count, OnBoard onResult, Action onFailed, const std::string& statisticName);
  void GetLeaderboardAroundPlayer(int count, OnBoard onResult, Action onFailed, const std::string& statisticName);
  // Sets the coin amount that friends see.
  void SendLeaderboard(int value, Action onSuccess = {}, Action onFailed = {});

 private:
  template <typename Request>
  void Ask(const Request& request, OnResult<typename Request::Result> onResult, Action onFailed);
};

}  // namespace orlimar

/*
 * Sends the leaderboard requests. The public methods fill in a request and hand it to Ask with
 * their callbacks, and Ask is the one place that checks the login and passes the request to
 * CallBackend.
 */
#include "account/profile/leaderboard.hpp"

namespace orlimar {

// Result is taken from the request type, so a callback meant for another kind of answer does not
// compile.
template <typename Request>
void PlayfabLeaderboard::Ask(const Request& request, OnResult<typename Request::Result> onResult, Action onFailed) {
  if (Use<BackendClient>().IsLoggedIn()) CallBackend(*this, request, std::move(onResult), std::move(onFailed));
}

void PlayfabLeaderboard::GetGlobalLeaderboard(int count, OnBoard onResult, Action onFailed,
                                              const std::string& statisticName) {
  Ask(backend::GetLeaderboard{.statistic = statisticName, .most = count}, std::move(onResult), std::move(onFailed));
}

void PlayfabLeaderboard::GetFriendsLeaderboard(int count, OnBoard onResult, Action onFailed,
                                               const std::string& statisticName) {
  Ask(backend::GetFriendsLeaderboard{.statistic = statisticName, .most = count}, std::move(onResult),
      std::move(onFailed));
}

void PlayfabLeaderboard::GetLeaderboardAroundPlayer(int count, OnBoard onResult, Action onFailed,
                                                    const std::string& statisticName) {
  Ask(backend::GetLeaderboardAroundPlayer{statisticName, count}, std::move(onResult), std::move(onFailed));
}

void PlayfabLeaderboard::SendLeaderboard(int value, Action onSuccess, Action onFailed) {
  // The caller only learns that it worked: WithoutResult turns the plain action into the callback
  // with a result that Ask expects.
  Ask(backend::SendLeaderboard{value}, WithoutResult(std::move(onSuccess)), std::move(onFailed));
}

}  // namespace orlimar

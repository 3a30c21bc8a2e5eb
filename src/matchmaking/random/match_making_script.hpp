#pragma once

#include <array>
#include <optional>

#include "kit/online/lobby_player.hpp"
#include "kit/online/mp_config.hpp"
#include "matchmaking/match_making_ui_manager.hpp"
#include "matchmaking/random/search_view.hpp"
#include "matchmaking/seat_roster.hpp"

namespace orlimar {

// The random search as the player sees it: four slots, the prize and a countdown. It also plays the made-up match.
class MatchMakingScript : public Singleton<MatchMakingScript> {
 public:
  MatchMakingScript(Node& node, SearchView view, MatchMakingUiManager& screen);

  // Starts the countdown.
  void JoinInRoom(double seconds);
  void PlayerFound(const LobbyPlayer& player);
  void RemovePlayer(const std::string& backendId);
  // Makes the opponents shown the ones that the offline table seats. A place still searched is given a made-up one,
  // which it shows.
  void SeatShownOpponents();

  Signal<> timeRanOut;

 private:
  void Start() override;
  void Update() override;
  void MatchMakingUiSetup();
  void SetWinUptoAmountText(const MpConfig& config);
  void ShowOpponentAnim(int opponentNo);
  void SetPlayerInfo(int playerNo, const LobbyPlayer& player);
  Routine PlayerFoundForFakeOnlineGame(std::string gameName);
  LobbyPlayer FakePlayer(int playerNo);

  SearchView view;
  SeatRoster roster;
  std::array<std::optional<LobbyPlayer>, kMaxPlayerCount> shown;
  double countdownSeconds = 0;
  double remainingTime = 0;
};

}  // namespace orlimar

#pragma once

#include "base/clock.hpp"
#include "games/leads/online/mp_events.hpp"
#include "games/leads/online/mp_ui_manager.hpp"
#include "games/leads/online/player_pool.hpp"

namespace orlimar::leads {

// Starts an online table, replays each deal that the server has decided, and leaves the room when the table ends. It
// judges nothing.
class GameSimulator : public Component {
 public:
  void SimulateGame(const GameRecord& gameData);
  // The server's totals of a finished match, by seat number. Only Hazari has any.
  virtual void FinalScore(const PerSeat<int>& /*totals*/) {}

 protected:
  GameSimulator(Node& node, OnlineTable table, OnlinePlayerPool& pool, MpUiManager& screen, MpEvents& analytics);

  virtual void OpenReplay() {}
  // As the lead's cards fly to the winner, who is a view position.
  virtual void ScoreLead(const LeadRecord& lead, int leadIndex, int winner) = 0;
  // After the last lead. The server hears that the replay is done when this ends.
  virtual Routine CloseReplay(GameRecord gameData) = 0;
  // The app has been in the background for too long.
  virtual void TimeOut() = 0;
  static void GoBackToLobby();

  OnlinePlayerPool& pool;

 private:
  static constexpr int kSecondsAwayBeforePlay = 30;
  static constexpr int kSecondsAwayInPlay = 6;

  void Start() override;
  void OnPause(bool paused) override;
  void OnDestroy() override;

  void SyncFinalCards(const GameRecord& gameData);
  Routine RunSimulation(GameRecord gameData);
  Routine ReplayLead(LeadRecord lead, int leadIndex);
  Routine ShowWinnerOfCurrentRound(int winner);
  void SetAllPlayerStateTextReadyByForce();
  void SetAllPlayerStateTextSortingByForce();

  const OnlineTable table;
  MpUiManager& screen;
  MpEvents& analytics;
  int allowedTimeToRefocus = kSecondsAwayBeforePlay;
  std::optional<WallTime> currentTimeOnLeave;
};

}  // namespace orlimar::leads

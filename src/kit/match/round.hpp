#pragma once

#include "kit/match/player.hpp"

namespace orlimar {

// One lead: every seat plays once, in turn from the starter. The object is used again for each lead.
// A derived round has to call ReportRound once it has dealt with the finished lead, or the game stops there.
class Round : public Component {
 public:
  using Callback = std::function<void()>;
  using RoundCallback = std::function<void(RoundData)>;

  using Component::Component;

  void Init(std::vector<RoundData> finishedRounds, Players seats, int roundStarterIndex, RoundCallback onComplete);
  virtual void StartRound();
  void ResetRound();

 protected:
  virtual void OnRoundInitialized() {}
  // Every seat has played: notes the winner and calls TakeAwayPlayedCards.
  virtual void onAllHandCompleted();
  virtual void TakeAwayPlayedCards() {}
  virtual int GetWinnerPlayerIndex() = 0;

  // Asks one seat for its cards and records them. A second report from a seat throws std::logic_error.
  void NextHand(int playerIndex, Callback onHandComplete);
  // Hands `currentRoundData` to the game, which may start the next lead before this returns.
  void ReportRound();

  RoundData currentRoundData;
  std::vector<RoundData> previousRoundsData;
  Players players;
  int handCount = 0;
  int currentPlayerIndex = 0;
  int lastRoundWinnerIndex = 0;  // for derived rounds to keep

 private:
  void AskCurrentSeat();
  void OnHandComplete();

  RoundCallback roundCompleteCallback;
};

}  // namespace orlimar

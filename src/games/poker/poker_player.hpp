#pragma once

#include "games/poker/poker_player_visual.hpp"
#include "games/poker/poker_round.hpp"

namespace orlimar::poker {

// A seat: it takes its turns, announces them, and keeps the wallet in step with the player's stack.
class PokerPlayer : public Player {
 public:
  PokerPlayer(Node& node, PokerRound& round, PokerPlayerVisual& visual);

  // Shows the player's buttons, or has a computer player think. When the time runs out the default action is taken.
  void ProcessPlayerActions(const TurnOptions& options);
  void PlayerCheck() { Play(betting.Check()); }
  void PlayerFold() { Play(betting.Fold()); }
  void PlayerCall() { Play(betting.Call()); }
  void PlayerAllIn() { Play(betting.AllIn()); }
  // The player's raise, which is an all-in if it takes the whole stack.
  void PlayerRaise(int raiseAmount);
  // A computer player's, of an amount that it draws.
  void PlayerRaise();
  // This one stays a raise even if it empties the stack.
  void CallRaiseWithMeterValue(int value) { Play(betting.Raise(value)); }

  void ShowBlind(const Blind& blind);
  void SetPlayerHandStrengthMeterValue(float value);
  void AddChipsToPlayer(int value);
  void ShowWinnerNotification(int value, const HandRank& hand);

  int GetPlayerChipsValue() const { return betting.Chips(indexInPlayerPool); }
  // A new stack of the size that the seat sat down with.
  void ReinitializePlayer() { SetStack(startingStack); }
  // A new stack from the coins beyond the old one. The stack is counted in the wallet, so the wallet stays as it is.
  void ReinitializePlayerAfterRefill();

  PokerPlayerVisual& visual;

 private:
  void Start() override;
  void OnCardsSet() override { cardPool->AddCardsInPool(distributedCards); }
  void GetPlayingCards(const std::vector<RoundData>&, const RoundData&, CardsCallback) override {}

  bool IsClient() const { return playerType == PlayerType::CLIENT; }
  void ShowActionsForPlayer(const TurnOptions& options);
  Routine PreparationTimer(PlayerActions defaultAction);
  void OnActionButtonPressed();
  void Take(PlayerActions action);
  void Play(const Move& move);
  void CalculateChipsAfterBet(int paid);
  void SetStack(int chips);

  PokerRound& round;
  Betting& betting;
  Caption playerName;  // with its verb in English: "You have", "Mitu has"
  int startingStack = 0;
  float handPercentage = 0;
  RoutineHandle timerRoutine;
};

}  // namespace orlimar::poker

#pragma once

#include "games/rummy/player.hpp"

namespace orlimar::rummy {

// Plays by itself. Its cards stay face down and out of sight until the scoreboard.
class ComputerSeat : public IndianRummyPlayer {
 public:
  using IndianRummyPlayer::IndianRummyPlayer;

  void Deal(CardView& card) override;
  void PlayerTurn() override { StartRoutine(AutoPlayerTurn()); }

 private:
  Routine AutoPlayerTurn();
  Tween AddCard(CardView& card);
  void AI_GetDeckCard();
  void Discard();
  void AI_CreateGroup();

  std::optional<IndianRummyCard> lastAddCard;
};

}  // namespace orlimar::rummy

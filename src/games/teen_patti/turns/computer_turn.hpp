#pragma once

#include "games/teen_patti/table_part.hpp"

namespace orlimar::teen_patti {

// A computer player's turn: it settles whether it is still blind, thinks for a while and moves.
class ComputerTurn : public TablePart {
 public:
  using TablePart::TablePart;

  void Begin(int seat, Action callback);

  // A match for show, without `hasWaitTime`, has no quick moves by seen players.
  bool isTvMatch = false;
  bool hasWaitTime = false;

 private:
  Routine ExposeBidOfPlayer(float delay, Action callback, int seat);
  void Pack(int seat);
  void Chaal(int seat, bool doubled);

  RoutineHandle pendingMove;
};

}  // namespace orlimar::teen_patti

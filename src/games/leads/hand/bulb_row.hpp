#pragma once

#include <vector>

#include "kit/seats/seat_view.hpp"

namespace orlimar::leads {

// A Nine Card seat's score: one bulb for each lead, dark until that lead has been played.
class BulbRow : public Node {
 public:
  BulbRow(Node& parent, std::string name, int leadCount);

  // Green for the seat that took the lead, red for the others.
  void BulbOnOff(int lead, bool won);
  void BulbReset();

 private:
  std::vector<Handle<Plate>> scoreBulbs;
};

using NinecardMpBulbController = BulbRow;

// In the place of the seat's amount.
BulbRow& AddBulbRow(SeatView& seat, int leadCount);

}  // namespace orlimar::leads

#pragma once

#include "games/leads/hand/lead_seats.hpp"
#include "kit/table/coin_pill.hpp"

namespace orlimar::leads {

// The pot of a Nine Card table, and the coins that bring it each seat's fee. It only shows: no wallet is touched.
class FeePot : public Node {
 public:
  FeePot(Node& parent, std::string name);

  // One coin from each seat adds `fee`; the pot then reads `total`.
  Routine Collect(LeadSeats seats, int fee, int total);

  CoinPill& pill;
};

FeePot& AddFeePot(Node& parent);

}  // namespace orlimar::leads

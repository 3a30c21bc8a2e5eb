#pragma once

#include <vector>

#include "kit/seats/seat_view.hpp"

namespace orlimar {

// A table's seats as this screen has them: the player's first.
using GiftSeats = std::vector<Handle<SeatView>>;

// Flies gifts from seat to seat. A gift stays while its sound plays, then lies by the receiver, and ends up on their
// gift button, which is locked until then. All the pictures are made in advance.
class GiftFlights : public Component {
 public:
  GiftFlights(Node& node, GiftSeats seats);

  bool HasSeat(int seat) const { return seat >= 0 && seat < std::ssize(places) && places[seat].seat; }
  // Both seats and the gift have to exist.
  void Launch(int sender, int receiver, int gift);

 private:
  struct Place {
    Handle<SeatView> seat;
    Image& flier;
    // For every gift that is sent while the first is still out.
    Image& extraFlier;
    Image& landed;
    int giftsOnTheirWay = 0;
  };

  Routine Fly(Image* flier, int sender, int receiver, int gift);
  Routine ShowLanded(int receiver, int gift);

  std::vector<Place> places;
};

}  // namespace orlimar

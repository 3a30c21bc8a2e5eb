#pragma once

#include "kit/seats/seat_view.hpp"

namespace orlimar {

// The marks on a seat: its turn ring, a bright border, a glow, the size of its picture, the dealer's button and the
// top scorer's star.
class AvatarLoader : public Component {
 public:
  static constexpr float kTurnSeconds = 15;

  AvatarLoader(Node& node, SeatView& seat);

  // Runs the ring, which reddens, and then calls `endCallback`. A ring that is still running is stopped first.
  void StartLoad(std::function<void()> endCallback = {});
  void StopLoad() { loader.Stop(); }

  void SetIndicator(bool state) { Border2.SetActive(state); }
  // Takes over from a change of size that is still running.
  void ScalePicture(float scale, float seconds);
  void ShowGlow(bool state) { seat.SetGlowing(state); }
  void ShowDealer(bool state);
  // `isOnRight` is about the seat: the star goes to the side that faces the table's centre.
  void ShowTopScorerIndication(bool state, bool isOnRight);

  SeatView& seat;
  TurnRing& loader;
  Plate& Border2;
  Image& Dealer;
  Image& StarImage;

 private:
  Tween resizing;
};

// Holds a table's picture of its dealer.
class DealerController : public Component {
 public:
  DealerController(Node& node, Image& dealerImage) : Component(node), m_DealerImage(dealerImage) {}

  Image& m_DealerImage;
};

}  // namespace orlimar

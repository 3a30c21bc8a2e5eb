#pragma once

#include "kit/seats/seat_view.hpp"

namespace orlimar::leads {

// What a seat gains in a room, or at a table dressed as one: the arranging timer, "Sorting" and "Ready", and buttons.
// It is a child of its seat.
class SeatWidgets : public Node {
 public:
  SeatWidgets(Node& parent, std::string name, SeatView& seat);

  // The ring and the number both show `secondsLeft` out of `wholeSeconds`.
  void ShowTimer(int secondsLeft, int wholeSeconds);
  void HideTimer();
  void ShowSorting();
  // With a burst of sparks, unless the last one is still in the air.
  void ShowReady();
  void ShowReadyText();
  // A band of light that keeps crossing the frame.
  void SetShining(bool shining);
  void ShowMuted(bool muted);

  SeatView& seat;
  Button& profileButton;
  Button& muteButton;

 private:
  Plate& secondsPlate;
  Label& secondText;
  Particles& readyParticle;
  Tween shine;
};

// Also shows the seat's own gift button.
SeatWidgets& AddSeatWidgets(SeatView& seat);

}  // namespace orlimar::leads

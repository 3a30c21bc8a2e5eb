#pragma once

#include "engine/ui/particles.hpp"
#include "engine/ui/widgets.hpp"
#include "kit/seats/turn_ring.hpp"
#include "services/language/caption.hpp"

namespace orlimar {

// A pill that grows to fit a word or two, such as "Ready". It is built hidden.
class Badge : public Plate {
 public:
  // It grows to the right of its place for 1, to the left for -1 and both ways for 0.
  Badge(Node& parent, std::string name, float growth = 0);

  // Pops in, unless it says that already. The caption's text follows the language, and the pill its width.
  void Show(Caption text, const PlateStyle& look);
  void Show(const PlateStyle& look);
  void Hide() { SetActive(false); }

  Label& label;

 private:
  // To the label's words, on its own side.
  void Fit();

  float growth;
  bool followsLanguage = false;
  Tween pop;
};

// Which side of the picture the badge is on. The gift button and the dealer mark take the other.
enum class BadgeSide { kRight, kLeft };

// One player at a table. Its origin is the centre of the picture; it reaches 54 above that, 86 below and 64 to each
// side, and the badge up to 140 on its own side. Only the picture, the frame and the plate show at first.
class SeatView : public Node {
 public:
  SeatView(Node& parent, std::string name, BadgeSide side = BadgeSide::kRight);

  // Without its amount line the plate holds the name alone.
  void ShowAmountLine(bool shown);
  // Writes the amount with a small jump.
  void BumpAmount(std::string text);
  // A pulsing halo, for a winner or a side show.
  void SetGlowing(bool glowing, Color color = theme::kGoldTop);
  // Greys the picture of a seat that is out of the hand.
  void SetDimmed(bool dimmed);
  // The silhouette, with no name, amount or marks.
  void ShowEmpty();

  Image& glow;
  // Holds the next three: scale it to stress the seat.
  Node& portrait;
  Image& picture;
  Image& frame;
  TurnRing& ring;
  Plate& plate;
  Label& nameText;
  Label& amountText;
  Badge& badge;
  Image& dealerMark;
  Button& giftButton;
  // Play it for a winner.
  Particles& sparkles;

 private:
  Tween pulse;
};

SeatView& AddSeat(Node& parent, std::string name, Vec2 position, BadgeSide side = BadgeSide::kRight);

}  // namespace orlimar

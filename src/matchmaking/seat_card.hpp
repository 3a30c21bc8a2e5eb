#pragma once

#include "engine/ui/particles.hpp"
#include "engine/ui/widgets.hpp"
#include "kit/online/lobby_player.hpp"
#include "services/language/caption.hpp"

namespace orlimar {

// One of the four places at a table that is being filled. The picture takes the card's width; the name is below it.
class SeatCard : public Plate {
 public:
  // Each seat has a colour of its own.
  SeatCard(Node& parent, std::string name, int seat, Vec2 size);

  void ShowEmpty(Caption caption);
  // With a burst. The name is shown as it is given.
  void ShowPlayer(const LobbyPlayer& player);

  // Clips the picture, and whatever takes its place.
  Node& window;
  Image& picture;
  Label& nameText;

 private:
  const int seat;
  Node& marks;
  Label& levelText;
  Image& flag;
  Particles& burst;
};

// Four cards in a row, `pitch` apart.
std::array<SeatCard*, 4> AddSeatCards(Node& parent, float y, Vec2 size, float pitch);

}  // namespace orlimar

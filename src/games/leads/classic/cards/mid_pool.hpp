#pragma once

#include "games/leads/classic/cards/classic_style.hpp"

namespace orlimar::leads {

// The middle of a classic table: a holder for each seat's played cards.
class MidPool : public Node {
 public:
  MidPool(Node& parent, std::string name, const ClassicStyle& style);

  // The player's cards stay where they are; a computer seat's appear face up beside it.
  void Take(int seat, const CardViews& group);
  // Ends when the group has landed.
  Routine HoldAndFly(int seat, CardViews group);
  Tween ShrinkLead();
  // Destroys the played cards, or only hides them.
  void DisableMidPool(bool remove);

 private:
  void AiStartPosition(CardVisual& card, int seat) const;
  // Where each card of a group lands in the seat's holder, whose origin is the middle of a group of three.
  std::vector<Vec2> LandingPlaces(int seat, int cardCount) const;

  const ClassicStyle& style;
  std::vector<Node*> MidPoolHolderParents;
};

}  // namespace orlimar::leads

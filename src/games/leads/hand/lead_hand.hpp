#pragma once

#include "games/leads/hand/hand_style.hpp"
#include "kit/cards/card_pool.hpp"
#include "rules/leads/lead_game.hpp"

namespace orlimar::leads {

// Where a seat's cards go, on the canvas.
struct HandPlaces {
  Vec2 pivot{0, 0};     // the centre of the hand; the player's is its style's row instead
  Vec2 playSpot{0, 0};  // the centre of a played group of three
  Vec2 takeAway{0, 0};  // where the leads that the seat wins are taken
  float playedScale = 0.8f;
};

// One seat's cards at a Hazari or Nine Card table. Seat 0 is the player's, a row of groups along the bottom; the others
// are small face-down stacks. The table takes played groups away as with any pool.
class LeadHand : public CardPool {
 public:
  static constexpr float kPlayDelay = 0.7f;

  LeadHand(Node& node, const LeadGame& game, int seat, const HandPlaces& places, const HandStyle& style);

  // Replaces whatever the seat held with these cards, face down, in playing order.
  void Deal(const Cards& cards);
  // Plays the hand's foremost group, which is the one for this lead. `playedCards` has it at once; it turns face up and
  // moves to the play spot after kPlayDelay.
  void PlayGroup(int lead);
  // The same for a group picked out of a whole arranged hand, and for one given card by card.
  void PlayCards(const Cards& cards, int playerIndex, int handNo) override;
  void PlayCards(const Cards& cards, int playerIndex) override;
  using CardPool::PlayCards;

  void AddCardInPool(Card card) override;
  // With `atGameStart` the player's row gathers into one stack.
  void UpdateRevealedCardPosition(bool makeSound, float animDuration, bool atGameStart) override;
  void SyncRevealedCards(const Cards& cards, bool anim, bool atGameStart) override;

  // The x of each place in the player's row.
  std::vector<float> CardXPositions() const;
  // Changes the order of the hand, which the next layout shows.
  void Reorder(const Cards& cards);
  // Moves one card of the row to its place.
  void PlaceCard(int index, float seconds);

  const LeadGame& game;
  const HandStyle style;
  // Layouts leave the held card to the pointer, and put the raised ones a little higher.
  Handle<CardVisual> heldCard;
  CardViews raisedCards;

 private:
  void LayOutStack(float seconds);
  Routine PutGroupDown(int playerIndex);

  const int seat;
};

using HazariOfflineCardPool = LeadHand;
using NinecardOfflineCardPool = LeadHand;
using HazariCardPoolMP = LeadHand;
using NinecardPoolMP = LeadHand;

// In a node named "hand_1" and so on. The player's own comes with AddPlayerHand.
LeadHand& AddLeadHand(Node& parent, const LeadGame& game, int seat, const HandPlaces& places,
                      const HandStyle& style = kOfflineHand);

}  // namespace orlimar::leads

#pragma once

#include "kit/cards/card_pool.hpp"
#include "rules/andar_bahar/deal.hpp"

namespace orlimar::andar_bahar {

// Shows a round's cards, which are its played cards in the order of the deal.
class AndarBaharCardPool : public CardPool {
 public:
  explicit AndarBaharCardPool(Node& node);

  static Side NextSide() { return giveCardInAndar ? Side::kAndar : Side::kBahar; }

  void AddCardInPool(Card card) override;
  void PlayInitialCard(Callback callBack) override;
  // Calls `winCheck` if one of the two matches the main card, and otherwise `callback`.
  void PlayAndarBaharFirstTwoCards(Callback callback, Callback winCheck) override;
  void PlayAndarBaharAllCards(Callback callBack) override;
  bool AndarWin() const override { return deal.AndarWin(); }

  // As each of the two runs of cards begins.
  Signal<> dealing;

 private:
  // The sides go on alternating across rounds and visits.
  static inline bool giveCardInAndar = kOpeningSide == Side::kAndar;

  Routine TurnUpMainCard(Callback done);
  Routine DealCards(int first, int last, float movesOfRest, Callback done);
  Routine Throw(Handle<CardVisual> card, Vec2 spot);

  Deal deal;
};

}  // namespace orlimar::andar_bahar

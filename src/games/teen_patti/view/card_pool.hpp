#pragma once

#include "kit/cards/card_pool.hpp"

namespace orlimar::teen_patti {

// On every card of this table: greys it when its seat has packed.
class TeenPattieCardVisual : public Component {
 public:
  TeenPattieCardVisual(Node& node, CardVisual& card) : Component(node), card(card) {}

  void SetDisabledCardOverlay(bool toggle) { card.SetDimmed(toggle); }

 private:
  CardVisual& card;
};

// A seat's three cards. A computer player's lie tilted towards it, and stand upright for the showdown.
class TeenPattieCardPool : public CardPool {
 public:
  static constexpr float kRestingScale = 0.3f;
  static constexpr float kShownScale = 0.6f;
  static constexpr float kShownSpacing = 40;
  static constexpr float kSpreadSeconds = 1;

  using CardPool::CardPool;

  void AddTeenPattiCardsInPool(const Cards& cards);
  void AddPlayerCardInPool(Card card, bool addInQueue);
  // The card stays in the queue too. An index past the queue does nothing.
  void RevealSingleCardFromQueue(int index);

  // The two poses. The person's pool has neither.
  void ShowdownCards(int pIndex, const Callback& callback = {});
  void ResetCardPoolObject(int pIndex);

  // Upright and side by side, from the first card, growing to the shown scale.
  void SpreadForShowdown(float seconds = kSpreadSeconds);
  // About the pivot; the spacing follows the scale.
  void ResizeCards(float scale, float seconds);
  void ChangeCardScale();
  void EnableOverlay();
  RoutineHandle ResetCardPool(Callback finishCallback = {}) { return StartRoutine(Clear(std::move(finishCallback))); }

 private:
  Routine Clear(Callback finishCallback);
};

// Places the pool so that its cards are centred on `resting`, and on `shown` at a showdown.
TeenPattieCardPool& AddCardPool(Node& parent, int seat, Vec2 resting, Vec2 shown);

}  // namespace orlimar::teen_patti

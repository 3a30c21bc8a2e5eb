#pragma once

#include "games/leads/classic/cards/card_slots.hpp"
#include "games/leads/classic/cards/classic_style.hpp"
#include "games/leads/hand/combo_label.hpp"

namespace orlimar::leads {

// The cards under a seat's holder, which are its only children, in hand order.
CardViews ViewsUnder(const Node& holder);
void MoveToSlots(const Node& holder, const CardSlotUI& slots, float delay);

// The player's cards on screen, in their slots, with the name of each group.
class ClassicRow : public Component {
 public:
  ClassicRow(Node& node, const ClassicStyle& style);

  // Takes the holder's new cards as a hand in the split view.
  void BeginDeal();
  CardViews Views() const { return ViewsUnder(holder); }
  Cards Shown() const;
  const CardSlotUI& Slots() const { return botCardSlots; }
  void SetView(CardViewOptions value);
  // Closes the row up round the cards that are left.
  void RepositionToCenter(float delay);
  // Sends every card but the held and the eased one to its slot in this order.
  void RepositionFixedCards(const Cards& order);
  void MoveToSlot(CardVisual& card, float seconds) const;
  // Raises these cards and lowers the others that were raised, at once.
  void ShowSelection(const Cards& tapped);

  // The held card is the pointer's. It rides above the others until it is dropped.
  void Hold(CardVisual& card);
  void EaseIntoSlot(CardVisual& card);
  void Drop();
  const Handle<CardVisual>& Held() const { return held; }

  // The names show only while the hand is arranged in the split view.
  void SetArranging(bool value);
  void MakePlayerCardSmallAfterPlayButtonClick();
  void PlayerCardPoolGoesDown();
  void PlayerCardPoolGoesUp();

  const ClassicStyle& style;
  Node& playerCardPool;
  Node& holder;

 private:
  void Update() override;
  CardSlotUI GetPlayerCardSlotsBySettings() const;
  void ShowComboHint();
  void HideComboHints();

  std::vector<ComboLabel*> comboHints;
  CardViewOptions view = CardViewOptions::SPLIT;
  CardSlotUI botCardSlots;
  bool isArranging = false;
  Cards raised;
  Handle<CardVisual> held, eased;
  float currentLerpTime = 0;
};

}  // namespace orlimar::leads

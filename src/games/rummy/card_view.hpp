#pragma once

#include "kit/cards/card_visual.hpp"
#include "rules/rummy/card.hpp"

namespace orlimar::rummy {

enum class CardHolder { HideDeck, OpenDeck, Player, AI };

// One of the 106 cards on screen, from the shuffle to the scoreboard. A new one lies face down.
class CardView : public CardVisual {
 public:
  // How far a selected card stands out of the hand.
  static constexpr float kRaise = 20;

  CardView(Node& parent, std::string name, IndianRummyCard card);

  IndianRummyCard Record() const { return record; }

  // The face, with a joker's mark, or the back.
  void ShowCard(bool isShow);
  // Turns it face up; each half of the turn takes `duration`.
  Tween CardFlip(float duration) { return TurnFaceUp(2 * duration); }
  // A hidden card takes no touches either.
  void CardHide(bool hidden, bool touchable);
  void SetJokerCard();
  void HideJokerMark() { jokerIcon.SetActive(false); }

  // Where it rests among its siblings; it gets there in that time, or at once.
  Tween SettleAt(Vec2 position, float seconds = 0);
  Vec2 RestingPlace() const { return place; }

  CardHolder cardHolder = CardHolder::HideDeck;
  // The person may pick it up.
  bool cardMove = true;

 private:
  void CardHighLight();

  IndianRummyCard record;
  Node& jokerIcon;
  Vec2 place{0, 0};
};

}  // namespace orlimar::rummy

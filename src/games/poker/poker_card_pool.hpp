#pragma once

#include "kit/cards/card_pool.hpp"
#include "kit/table/coin_pill.hpp"

namespace orlimar::poker {

// The cards of the board, or those of a seat with its chip token. They wait face down at the deck until revealed.
class PokerCardPool : public CardPool {
 public:
  explicit PokerCardPool(Node& node);

  void AddCardInPool(Card card) override;
  void ResetPokerCardPool() { DestroyAllCards(); }

  // A seat's hole card, 0 and then 1.
  void RevealCardFromQueue(int index);
  // Turns a seat's cards face up, `cardSpacing` to either side of their place.
  void ShowdownCards(float cardScale, float cardSpacing);

  // The flop, then the turn, then the river.
  void GetCardsToTable();

  void SetCardEnabled(int cardIndex) { RevealedCards.at(cardIndex)->SetDisabled(false); }
  void SetCardDisabled(int cardIndex) { RevealedCards.at(cardIndex)->SetDisabled(true); }
  // These cards glow, and the others are dimmed.
  void MarkCards(const std::vector<int>& lit);
  // Back to the deck, where every card of the pool vanishes.
  void TakeAwayPokerCards();

  // Gives a seat's pool its token, whose home is that point.
  void AddToken(Vec2 home);
  // The token flies to the pot, which grows as it lands.
  void TakeAwayCoins(int coins);
  void GiveCoinsToPlayer(int coins);

 private:
  Routine RevealAnimationMidPool(int index);
  Tween FlyToken(int coins, Vec2 from, Vec2 to, float seconds);

  Handle<CoinPill> token;
  Vec2 playerCoinInitPos{0, 0};
};

PokerCardPool& AddPokerCardPool(Node& root, std::string name, float cardScale);

}  // namespace orlimar::poker

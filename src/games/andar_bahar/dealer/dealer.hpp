#pragma once

#include "kit/cards/card_pool.hpp"
#include "kit/match/call.hpp"
#include "kit/match/player.hpp"
#include "rules/deck.hpp"

namespace orlimar::andar_bahar {

using AndarBaharCard = Card;

// Clubs to spades, each suit from the two to the ace.
class AndarBaharDeck : public Deck {
 public:
  using Deck::Deck;

 protected:
  std::vector<AndarBaharCard> Build() override;
};

// The one seat that holds cards. It neither plays nor bids: asking it to throws std::logic_error.
class AndarBaharDealer : public Player, public IPlayerCall {
 public:
  using Player::Player;

  int GetCall() const override { return call; }
  void SetCall(int value) override { call = value; }
  void BidCall(Callback onCallComplete) override;

 protected:
  void OnCardsSet() override { cardPool->AddCardsInPool(distributedCards); }
  void GetPlayingCards(const std::vector<RoundData>& previousRoundsData, const RoundData& currentRoundData,
                       CardsCallback cardsPlayed) override;

 private:
  int call = 0;
};

class DealerPool : public PlayerPool {
 public:
  DealerPool(Node& node, CardPool& cardPool) : PlayerPool(node), cardPool(cardPool) {}

  void InitAllPlayers() override { AddPlayer<AndarBaharDealer>(PlayerType::AI, cardPool); }

 private:
  CardPool& cardPool;
};

}  // namespace orlimar::andar_bahar

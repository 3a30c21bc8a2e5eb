/*
 * Handles what all seats have in common: storing dealt cards, passing a choice of cards through
 * its animation to the caller, and numbering seats as they join the pool.
 */
#include "kit/match/player.hpp"

namespace orlimar {

void Player::SetCards(Cards cards) {
  distributedCards = std::move(cards);
  OnCardsSet();
}

void Player::PlayCards(const std::vector<RoundData>& previousRoundsData, const RoundData& currentRoundData,
                       CardsCallback onHandCompleteCallback) {
  GetPlayingCards(previousRoundsData, currentRoundData, Guard([this, onHandCompleteCallback](const Cards& cards) {
                    // The cards are captured by value because an override may finish its animation
                    // long after this call has returned.
                    OnCardsPlayed(cards, [onHandCompleteCallback, cards] { onHandCompleteCallback(cards); });
                  }));
}

void PlayerPool::Enrol(Player& seat, PlayerType playerType, Handle<CardPool> cardPool) {
  // Taken before the push, so the first seat gets 0 and the index matches its place in the list.
  seat.indexInPlayerPool = static_cast<int>(players.size());
  seat.playerType = playerType;
  seat.cardPool = std::move(cardPool);
  players.push_back(&seat);
}

}  // namespace orlimar

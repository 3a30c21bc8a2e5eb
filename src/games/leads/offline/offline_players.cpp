/*
 * Turns dealt cards into hands on the table: a computer player's are arranged first and dealt at
 * once, while the person's go to the screen directly or when the gate lets them.
 */
#include "games/leads/offline/offline_players.hpp"

#include "rules/leads/arrangement.hpp"

namespace orlimar::leads {

void OfflinePlayer::OnCardsSet() {
  if (playerType == PlayerType::AI) {
    Cards myCards = distributedCards;
    ArrangeBest(table.description.rules, myCards);
    table.hands[indexInPlayerPool]->Deal(myCards);
  } else if (gate) {
    gate(Guard([this] { CardGoesAnimStart(); }));
  } else {
    CardGoesAnimStart();
  }
}

void OfflinePlayerPool::InitAllPlayers() {
  // OnCardsSet uses the pool index as a seat number, so the players are added in seat order, the
  // person first.
  AddPlayer<OfflinePlayer>(PlayerType::CLIENT, *table.hands[kOwnSeat], table, dealInGate);
  for (int seat = 1; seat < kSeatCount; ++seat) AddPlayer<OfflinePlayer>(PlayerType::AI, *table.hands[seat], table);
}

}  // namespace orlimar::leads

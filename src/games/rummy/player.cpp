#include "games/rummy/player.hpp"

#include "base/log.hpp"

namespace orlimar::rummy {

IndianRummyPlayer::IndianRummyPlayer(Node& node, int playerIndex, const TableView& view, Piles& piles)
    : Component(node),
      playerIndex(playerIndex),
      seat(*view.places.at(playerIndex).seat),
      piles(piles),
      hand(*view.places.at(playerIndex).hand) {
  seat.SetActive(true);
  piles.jokersMarked.Connect(*this, [this](IndianRummyCard wildJoker) { MarkJokers(wildJoker); });
}

void IndianRummyPlayer::Hold(CardView& card, CardHolder holder) {
  card.StopGliding();
  card.SetParent(hand);
  card.cardHolder = holder;
  card.CardHide(false, holder == CardHolder::Player);
  playerCards.push_back(card.Record());
}

void IndianRummyPlayer::SetTurn(bool value) {
  isTurn = value;
  seat.SetGlowing(value);
}

void IndianRummyPlayer::CheckCard() {
  check = rummy::CheckCard(allCards);
  if (!check.hasWon) return;
  LogDebug("Game Over   Win  :   {}", playerIndex);
  won.Raise();
}

void IndianRummyPlayer::MarkJokers(IndianRummyCard wildJoker) {
  MakeAllJokerCard(playerCards, wildJoker);
  for (Group& group : allCards) MakeAllJokerCard(group, wildJoker);
}

}  // namespace orlimar::rummy

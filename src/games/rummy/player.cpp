/*
 * Holds what both kinds of seat share: taking a card in, showing the turn and checking the hand.
 * The check reads the groups in allCards, so these must be up to date before it, and its result
 * feeds Score and ComboTypes until the next one.
 */
#include "games/rummy/player.hpp"

#include "base/log.hpp"

namespace orlimar::rummy {
namespace {

constexpr float kTurnScale = 1.2f;
constexpr float kTurnScaleSeconds = 0.5f;

}  // namespace

IndianRummyPlayer::IndianRummyPlayer(Node& node, int playerIndex, const TableView& view, Piles& piles)
    : Component(node),
      playerIndex(playerIndex),
      seat(*view.places.at(playerIndex).seat),
      marks(*view.places.at(playerIndex).marks),
      piles(piles),
      hand(*view.places.at(playerIndex).hand) {
  seat.SetActive(true);
  piles.jokersMarked.Connect(*this, [this](IndianRummyCard wildJoker) { MarkJokers(wildJoker); });
}

void IndianRummyPlayer::Hold(CardView& card, CardHolder holder) {
  // A glide still running would aim at a place in the old parent.
  card.StopGliding();
  card.SetParent(hand);
  card.cardHolder = holder;
  card.CardHide(false, holder == CardHolder::Player);
  playerCards.push_back(card.Record());
}

// As the other tables show a turn: a bright border, and a larger picture.
void IndianRummyPlayer::SetTurn(bool value) {
  isTurn = value;
  marks.SetIndicator(value);
  marks.ScalePicture(value ? kTurnScale : 1, kTurnScaleSeconds);
}

void IndianRummyPlayer::CheckCard() {
  check = rummy::CheckCard(allCards);
  if (!check.hasWon) return;
  LogDebug("Game Over   Win  :   {}", playerIndex);
  // The result is stored by now, so whoever hears this can already read the winning score.
  won.Raise();
}

void IndianRummyPlayer::MarkJokers(IndianRummyCard wildJoker) {
  MakeAllJokerCard(playerCards, wildJoker);
  // The groups hold copies of the records, so marking playerCards alone would leave the next check
  // without the jokers.
  for (Group& group : allCards) MakeAllJokerCard(group, wildJoker);
}

}  // namespace orlimar::rummy

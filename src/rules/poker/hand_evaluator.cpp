/*
 * Judges hole cards against a fixed board and finds the cards that give the hand its name. Judge
 * merges hole and board into one CardSet, gets the value from BestHandValue, turns that value back
 * into a list of wanted cards and looks for them in the hole first, then on the board. The board
 * alone is judged the same way with an empty hole, and GetWinner compares the ranks that Judge
 * returns.
 */
#include "rules/poker/hand_evaluator.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "base/log.hpp"

namespace orlimar::poker {
namespace {

// A wanted card without a suit stands for any card of its value.
constexpr CardType kAnySuit = CardType::NONE;

Cards Copies(int count, ValueMask values, CardType suit = kAnySuit) {
  Cards cards;
  // Each pass takes the lowest value and then clears its bit: a set of eight and king with a count
  // of 2 gives 8, 8, K, K.
  for (; values != 0; values &= values - 1) cards.insert(cards.end(), count, Card{suit, LowestValue(values)});
  return cards;
}

Cards RunDownFrom(int top, CardType suit) {
  Cards cards;
  // With a top of 5 the run is 5, 4, 3, 2 and then 1, which is below the two and so becomes the
  // ace.
  for (int value = top; value > top - kHandSize; --value) cards.push_back({suit, value < kTwo ? kAce : value});
  return cards;
}

// The cards that give a hand its name.
Cards RankCards(HandValue value, CardType longestSuit) {
  using enum HandRanks;
  switch (value.Category()) {
    case ROYALFLUSH:
    case STRAIGHTFLUSH:
      return RunDownFrom(HighestValue(value.Leading()), longestSuit);
    case FOUROFAKIND:
      return Copies(4, value.Leading());
    case FULLHOUSE: {
      Cards cards = Copies(3, value.Leading());
      cards.insert(cards.end(), 2, Card{kAnySuit, HighestValue(value.Trailing())});
      return cards;
    }
    case FLUSH:
      // At least five of at most seven cards share the flush suit, so no other suit can be longer
      // and `longestSuit` is the right one.
      return Copies(1, value.Leading(), longestSuit);
    case STRAIGHT:
      return RunDownFrom(HighestValue(value.Leading()), kAnySuit);
    case THREEOFAKIND:
      return Copies(3, value.Leading());
    case DOUBLEPAIR:
    case PAIR:
      // The leading set holds one value for a pair and two for a double pair, so this gives two or
      // four cards.
      return Copies(2, value.Leading());
    case HIGHCARD:
      break;
  }
  return {Card{kAnySuit, HighestValue(value.Trailing())}};
}

// The positions of the cards that are wanted; each wanted card is struck off once it is found.
std::vector<int> TakeWanted(Cards& wanted, std::span<const Card> cards) {
  std::vector<int> positions;
  for (int position = 0; position < std::ssize(cards); ++position) {
    const Card card = cards[position];
    const auto match = std::ranges::find_if(wanted, [card](Card want) {
      return want == card || want == Card{kAnySuit, card.value};
    });
    if (match == wanted.end()) continue;
    // For a straight up to the nine with one nine in the hole and another on the board, the hole's
    // nine uses up the wanted one and the board's stays unlit.
    wanted.erase(match);
    positions.push_back(position);
  }
  return positions;
}

}  // namespace

HandEvaluator::HandEvaluator(std::span<const Card> cardsOnTable) : board(cardsOnTable.begin(), cardsOnTable.end()) {
  if (board.size() != kBoardSize) throw std::invalid_argument("a showdown needs five board cards");
  // The board is checked once here, so Judge has only the hole left to check.
  RequireStandardCards(board);
}

HandRank HandEvaluator::GetPlayerHandRankAtShowDown(HoleCards hole) const { return Judge(hole); }

HandRank HandEvaluator::BoardCardEvaluation() const { return Judge({}); }

std::vector<Winner> HandEvaluator::GetWinner(std::span<const Contender> players) const {
  const HandRank boardHand = BoardCardEvaluation();
  LogDebug("Board Hand Rank: {} with rank value: {}", boardHand.RankName, boardHand.Rank.Key());

  std::vector<Winner> winners;
  for (const Contender& player : players) {
    LogDebug("Players in this pot----------> {}", player.seat);
    HandRank hand = Judge(player.hole);
    LogDebug("Player Rank: {} for player: {}", hand.RankName, player.seat);
    LogDebug("{} has rank value: {}", player.seat, hand.Rank.Key());
    // A better hand empties the list and is then added by the next line; an equal one joins the
    // list, and a worse one passes both tests.
    if (!winners.empty() && hand.Rank > winners.front().hand.Rank) winners.clear();
    if (winners.empty() || hand.Rank == winners.front().hand.Rank) winners.push_back({player.seat, std::move(hand)});
  }
  for (const Winner& winner : winners) LogDebug("Winners in this pot------------->{}", winner.seat);
  return winners;
}

HandRank HandEvaluator::Judge(std::span<const Card> hole) const {
  RequireStandardCards(hole);
  CardSet cards(board);
  for (Card card : hole) cards = cards.With(card);
  const HandValue value = BestHandValue(cards);

  // Where a hole card and a board card would do alike, the hole card is the one shown.
  Cards wanted = RankCards(value, cards.LongestSuit());
  HandRank hand{.RankName = CategoryName(value.Category()), .Rank = value};
  hand.winningPlayerCardIndex = TakeWanted(wanted, hole);
  hand.winningBoardCardIndex = TakeWanted(wanted, board);
  return hand;
}

}  // namespace orlimar::poker

/*
 * Rates how strong a hand feels, on a scale of about 0 to 1. Two hole cards alone are scored by
 * their sum, distance and suits. With a board, Score takes the category from BestHandValue and
 * adds points for the card values and kickers. Each kind of score is scaled by its own upper
 * bound, and MeterPieces turns the result into a number of lit pieces.
 */
#include "rules/poker/strength.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "rules/poker/helper_methods.hpp"

namespace orlimar::poker {
namespace {

constexpr float kLowestScore = 5;
constexpr float kHighestTwoCardScore = 120;
constexpr float kRoyalFlushScore = 900;
// The general straight formula gives the same for a five: 5 / 14 * 99 + 400.
constexpr float kLowestStraightScore = 435.3571f;
// With cards still to come, a hand without a pair is taken on hope.
constexpr float kDrawScore = 450;
constexpr float kUnmadeScore = 300;
constexpr double kKickerScale = 10'000'000;

// The kicker sum: the `limit` highest cards outside `excluded`, as the leading digits of a base-13 number that has one
// digit for each of the cards.
double EvaluateRankByHighestCards(Cards cards, ValueMask excluded, int limit) {
  std::ranges::sort(cards, std::greater{}, &Card::value);
  // The first weight depends on the number of cards: an ace on top adds about 5.8 among seven
  // cards but 0.034 among five. Sums compare only between hands of equal size.
  double weight = std::pow(kCardsPerSuit, cards.size() - 1);
  double sum = 0;
  for (Card card : cards) {
    const int digit = card.value - kTwo;
    if (excluded >> digit & 1) continue;
    sum += weight * digit;
    // The weight drops only after a counted card, so the best kicker gets the top weight whatever
    // was excluded before it.
    weight /= kCardsPerSuit;
    if (--limit == 0) break;
  }
  return sum / kKickerScale;
}

double FlushScore(Cards cards) {
  const CardType suit = CardSet(cards).LongestSuit();
  std::erase_if(cards, [suit](Card card) { return card.suit != suit; });
  std::ranges::sort(cards, std::greater{}, &Card::value);
  // Both callers have at least five cards of the suit, so this only cuts, and it fixes the first
  // weight at that of five cards.
  cards.resize(kHandSize);
  return 500 + EvaluateRankByHighestCards(cards, 0, kHandSize);
}

bool IsOneCardShortOfFlushOrStraight(CardSet cards) {
  const ValueMask values = cards.Values();
  // Exactly four of one suit, or four neighbouring values such as 6, 7, 8, 9. The ace counts only
  // as the high card here.
  return cards.Count(cards.LongestSuit()) == kHandSize - 1 || (values & values << 1 & values << 2 & values << 3) != 0;
}

double HighCardScore(const Cards& cards) {
  const bool onTheRiver = cards.size() == kBoardSize + kHoleCardCount;
  // With no card to come, the score falls from 300 or 450 to the bare kicker sum, which stays
  // under 7.
  if (onTheRiver) return EvaluateRankByHighestCards(cards, 0, kHandSize);
  return IsOneCardShortOfFlushOrStraight(CardSet(cards)) ? kDrawScore : kUnmadeScore;
}

// `cards` are the hole cards together with the board.
double Score(HoleCards hole, const Cards& cards) {
  const CardSet all(cards);
  const CardSet own(hole);
  const HandValue value = BestHandValue(all);
  const double high = HighestValue(value.Leading());
  const auto kickers = [&](int limit) { return EvaluateRankByHighestCards(cards, value.Leading(), limit); };
  const int everyCard = static_cast<int>(cards.size());

  using enum HandRanks;
  // The category sets the base, from 100 for a pair to 800 for a straight flush, and the card
  // values order the hands above it.
  switch (value.Category()) {
    case ROYALFLUSH:
    case STRAIGHTFLUSH:
      // What the whole table shares is no reason to bet: here, and for four of a kind.
      if (own.Count(all.LongestSuit()) == 0) return FlushScore(cards);
      return value.Category() == ROYALFLUSH ? kRoyalFlushScore : high / 14 * 99 + 800;
    case FOUROFAKIND:
      // Leaving the switch here scores four of a kind that lies wholly on the board like a high
      // card.
      if ((own.Values() & value.Leading()) == 0) break;
      return high / 14 * 50 + 700 + kickers(1);
    case FULLHOUSE:
      // The pair adds at most 1, so the three decides first: kings over aces make 614, aces over
      // twos about 614.14.
      return high + 600 + HighestValue(value.Trailing()) / 14.0;
    case FLUSH:
      return FlushScore(cards);
    case STRAIGHT:
      return high == kLowestStraightTop ? kLowestStraightScore : high / 14 * 99 + 400;
    case THREEOFAKIND:
      return high / 14 * 50 + 300 + kickers(everyCard);
    case DOUBLEPAIR: {
      const double low = LowestValue(value.Leading());
      // 392 is twice 14 squared, which keeps the pairs' part under 50: aces and kings give (196 +
      // 169) / 392 * 50, about 46.6.
      return (high * high / 392 + low * low / 392) * 50 + 200 + kickers(everyCard);
    }
    case PAIR:
      return (high + high) / 14 * 50 + 100 + kickers(3);
    case HIGHCARD:
      break;
  }
  return HighCardScore(cards);
}

int TwoCardScore(HoleCards hole) {
  const int sum = hole[0].value + hole[1].value;
  const int distance = std::abs(hole[0].value - hole[1].value);
  const bool suited = hole[0].suit == hole[1].suit;
  if (distance == 0) return 2 * sum + 52;
  if (distance == 1) return 2 * sum + 30 + (suited ? 15 : 0);
  // The division drops the fraction: a king and a nine of different suits give 22 / 4 + 22 + 5 =
  // 32.
  return sum / distance + sum + (suited ? 15 : 5);
}

}  // namespace

float TwoCardEvaluation(HoleCards hole) {
  return ReturnPercentage(static_cast<float>(TwoCardScore(hole)), kLowestScore, kHighestTwoCardScore);
}

float PassedCardEvaluation(HoleCards hole, std::span<const Card> shownBoard) {
  if (shownBoard.size() < kFlopSize || shownBoard.size() > kBoardSize) {
    throw std::invalid_argument("a street shows three to five board cards");
  }
  Cards cards(shownBoard.begin(), shownBoard.end());
  for (Card card : hole) cards.push_back(card);
  // This has to come before Score, which puts the cards into a CardSet.
  RequireStandardCards(cards);
  // The result is not clamped: on the river a high card of jack or lower scores under kLowestScore
  // and comes out slightly below 0.
  return ReturnPercentage(static_cast<float>(Score(hole, cards)), kLowestScore, kRoyalFlushScore);
}

int MeterPieces(float strength) {
  constexpr float kRoundsUpAbove = 0.8f;
  const float pieces = strength * (kMeterPieceCount - 1) + 1;
  const int whole = static_cast<int>(pieces);
  // A strength of 0 lights one piece and 1 lights all of them. In between, 3.5 pieces show as 3
  // and 3.9 as 4.
  return std::min(whole + (pieces - static_cast<float>(whole) > kRoundsUpAbove ? 1 : 0), kMeterPieceCount);
}

}  // namespace orlimar::poker

/*
 * Deals a hand's cards, rates a seat's hand for a street and decides who gets each pot. Betting
 * supplies the pots and the seats still in, Deal supplies the cards, and HandEvaluator compares
 * hands for the pots that are contested.
 */
#include "rules/poker/showdown.hpp"

#include "rules/poker/strength.hpp"

namespace orlimar::poker {
namespace {

// The seats take positions 0 and 1, 4 and 5, and so on up to 16 and 17, and the board takes 21 to
// 25. No position is used twice, and the deck needs at least 26 cards.
constexpr int kDeckStepPerSeat = 4;
constexpr int kFirstBoardPosition = 21;

std::vector<Winner> BestOf(const std::vector<int>& seats, const Deal& deal) {
  std::vector<Contender> contenders;
  for (const int seat : seats) contenders.push_back({seat, deal.holes[seat]});
  return HandEvaluator(deal.board).GetWinner(contenders);
}

}  // namespace

float Deal::Strength(int seat, PlayerGameState street) const {
  if (street < PlayerGameState::FLOP) return TwoCardEvaluation(holes.at(seat));
  // Three cards on the flop, four on the turn, five later; the comparisons rely on the streets
  // being declared in playing order.
  const int shown = street > PlayerGameState::TURN ? kBoardSize : kFlopSize + (street == PlayerGameState::TURN ? 1 : 0);
  return PassedCardEvaluation(holes.at(seat), std::span(board).first(shown));
}

Deal DealFrom(Cards deck, Random& random) {
  random.Shuffle(deck);
  Deal deal;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    deal.holes[seat] = {deck.at(kDeckStepPerSeat * seat), deck.at(kDeckStepPerSeat * seat + 1)};
  }
  for (int place = 0; place < kBoardSize; ++place) deal.board.push_back(deck.at(kFirstBoardPosition + place));
  return deal;
}

std::vector<PotResult> JudgePots(const Betting& betting, const Deal& deal) {
  const Pots& pots = betting.GetPots();
  if (!pots.HasSidePot()) {
    return {{pots.GetTotalPotAmount(), BestOf(betting.CurrentHandPlayers(), deal)}};
  }
  std::vector<PotResult> results;
  // The last street must have been closed before this, since chips bet after that are in no side
  // pot yet.
  for (const SidePot& pot : pots.GetPotList()) {
    if (const std::optional<int> seat = pots.UncontestedSeat(pot)) {
      results.push_back({pot.SidePotAmount, {{.seat = *seat}}, false});
    } else {
      results.push_back({pot.SidePotAmount, BestOf(pots.Contenders(pot), deal)});
    }
  }
  return results;
}

}  // namespace orlimar::poker

#pragma once

// Texas hold'em. Each seat has two hole cards and shares five board cards; the best five of its seven make its hand.
// From worst to best: high card, pair, two pairs, three of a kind, straight (the ace high or low), flush, full house,
// four of a kind, straight flush, royal flush. Within a category the values of the five cards decide, suits never.
// Equal hands split the pot. House rule: the chips that a split leaves over go to nobody (see pots.hpp).

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "rules/card.hpp"
#include "rules/poker/hand_value.hpp"

namespace orlimar::poker {

inline constexpr int kHoleCardCount = 2;
inline constexpr int kFlopSize = 3;
inline constexpr int kBoardSize = 5;

using HoleCards = std::array<Card, kHoleCardCount>;

// A judged hand.
struct HandRank {
  std::string_view RankName;
  HandValue Rank;
  // The cards that give the hand its name, kickers left out: those that stay lit when it wins. Positions, ascending.
  std::vector<int> winningPlayerCardIndex;
  std::vector<int> winningBoardCardIndex;
};

// A seat that has not folded.
struct Contender {
  int seat = 0;
  HoleCards hole;
};

struct Winner {
  int seat = 0;
  HandRank hand;
};

// Judges hands against one board.
class HandEvaluator {
 public:
  // Throws std::invalid_argument unless there are five cards.
  explicit HandEvaluator(std::span<const Card> cardsOnTable);

  const Cards& CardsOnTable() const { return board; }

  HandRank GetPlayerHandRankAtShowDown(HoleCards hole) const;
  // The hand that the board makes alone, which no seat can fall below.
  HandRank BoardCardEvaluation() const;
  // The seats with the best hand, in the order given; more than one split the pot.
  std::vector<Winner> GetWinner(std::span<const Contender> players) const;

 private:
  HandRank Judge(std::span<const Card> hole) const;

  Cards board;
};

}  // namespace orlimar::poker

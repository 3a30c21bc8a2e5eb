#pragma once

// Andar Bahar. The top card of a shuffled deck is the main card. Further cards go to the two sides in turn until one
// has the main card's value, and the side that receives it wins. Bets are taken after the main card, and once more
// after the first two cards unless one of those has ended the round.
// House rule: the sides keep alternating from round to round, so a round opens on the side that lost the last one.

#include <span>

#include "rules/card.hpp"

namespace orlimar::andar_bahar {

enum class Side { kAndar, kBahar };

// Where the very first card goes after the app starts.
inline constexpr Side kOpeningSide = Side::kAndar;
// Cards 1 and 2 of a deal come before the final betting.
inline constexpr int kCardsBeforeFinalBetting = 2;

constexpr Side Opposite(Side side) { return side == Side::kAndar ? Side::kBahar : Side::kAndar; }

// One round, known in full before its first card is shown.
struct Deal {
  // The main card, then the cards for the sides, the matching one last.
  Cards cards;
  // The side that receives card 1.
  Side firstSide = kOpeningSide;

  Card MainCard() const { return cards.front(); }
  int LastIndex() const { return static_cast<int>(cards.size()) - 1; }
  // The side that receives `cards[index]`, from 1 on.
  Side SideOf(int index) const { return index % 2 == 1 ? firstSide : Opposite(firstSide); }
  // True when the round is over without a final betting.
  bool EndsEarly() const { return LastIndex() <= kCardsBeforeFinalBetting; }
  Side WinningSide() const { return SideOf(LastIndex()); }
  bool AndarWin() const { return WinningSide() == Side::kAndar; }
  // The next round's first side, once this one has been dealt to its end.
  Side NextFirstSide() const { return Opposite(WinningSide()); }
};

// The deal that a shuffled deck gives. Throws std::invalid_argument if no later card matches the first.
Deal DistributeCards(std::span<const Card> deck, Side firstSide);

}  // namespace orlimar::andar_bahar

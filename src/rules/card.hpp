#pragma once

#include <compare>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orlimar {

// The suits. Their numbers travel in room messages.
enum class CardType { NONE = -1, CLUB = 0, DIAMOND = 1, HEART = 2, SPADE = 3 };

inline constexpr int kJoker = 0;
inline constexpr int kTwo = 2;
inline constexpr int kJack = 11;
inline constexpr int kQueen = 12;
inline constexpr int kKing = 13;
inline constexpr int kAce = 14;

inline constexpr int kSuitCount = 4;
inline constexpr int kCardsPerSuit = 13;
inline constexpr int kDeckSize = kSuitCount * kCardsPerSuit;

// A playing card, passed by value. Cards order by suit, then value. `Card{}` has no suit and shows as a joker.
struct Card {
  CardType suit = CardType::NONE;
  int value = kJoker;

  // One of the 52.
  constexpr bool IsStandard() const {
    return suit >= CardType::CLUB && suit <= CardType::SPADE && value >= kTwo && value <= kAce;
  }
  constexpr bool IsJoker() const { return value == kJoker; }
  constexpr bool IsRed() const { return suit == CardType::DIAMOND || suit == CardType::HEART; }

  constexpr int Rank() const { return value; }
  // Unique to each card: 1 for the two of clubs up to 52 for the ace of spades.
  constexpr int ColorRank() const { return static_cast<int>(suit) * kCardsPerSuit + value - 1; }

  friend constexpr auto operator<=>(const Card&, const Card&) = default;
};

using ICard = Card;
using Cards = std::vector<Card>;

// "2" to "10", "J", "Q", "K", "A"; empty for any other value.
std::string_view ValueName(int value);
// "CLUB", "DIAMOND", "HEART", "SPADE" or "NONE".
std::string_view SuitName(CardType suit);

// "AS", "10H" or "joker"; "?" for what is no card.
std::string CardName(Card card);
// The names with a space between them.
std::string CardNames(std::span<const Card> cards);
std::ostream& operator<<(std::ostream& out, Card card);

std::optional<Card> ParseCard(std::string_view name);
// For hands written out in code: "AS KS QS | 10H 3D 3C", bars being ignored. Throws std::invalid_argument on a bad
// name.
Cards ParseCards(std::string_view names);

}  // namespace orlimar

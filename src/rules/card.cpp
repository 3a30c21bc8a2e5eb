/*
 * Converts cards to short text and back. CardName and ParseCard use the same tables, so a standard
 * card survives the round trip. ParseCards cuts a line into names and hands each to ParseCard,
 * turning its empty answer into an exception.
 */
#include "rules/card.hpp"

#include <algorithm>
#include <array>
#include <ostream>
#include <stdexcept>

namespace orlimar {
namespace {

constexpr std::string_view kJokerName = "joker";
// A letter's position is its CardType number, on which both CardName and ParseCard rely.
constexpr std::string_view kSuitLetters = "CDHS";
constexpr std::string_view kSeparators = " |";
constexpr std::array<std::string_view, kSuitCount> kSuitNames = {"CLUB", "DIAMOND", "HEART", "SPADE"};
constexpr std::array<std::string_view, kCardsPerSuit> kValueNames = {"2", "3",  "4", "5", "6", "7", "8",
                                                                     "9", "10", "J", "Q", "K", "A"};

}  // namespace

std::string_view ValueName(int value) { return value >= kTwo && value <= kAce ? kValueNames[value - kTwo] : ""; }

std::string_view SuitName(CardType suit) {
  return suit >= CardType::CLUB && suit <= CardType::SPADE ? kSuitNames[static_cast<int>(suit)] : "NONE";
}

std::string CardName(Card card) {
  // Comes before the standard test, which a joker fails and which would name it "?".
  if (card.IsJoker()) return std::string(kJokerName);
  if (!card.IsStandard()) return "?";
  return std::string(ValueName(card.value)) + kSuitLetters[static_cast<int>(card.suit)];
}

std::string CardNames(std::span<const Card> cards) {
  std::string names;
  for (Card card : cards) {
    if (!names.empty()) names += ' ';
    names += CardName(card);
  }
  return names;
}

std::ostream& operator<<(std::ostream& out, Card card) { return out << CardName(card); }

std::optional<Card> ParseCard(std::string_view name) {
  if (name == kJokerName) return Card{};
  if (name.empty()) return std::nullopt;
  const std::size_t suit = kSuitLetters.find(name.back());
  // The last character is the suit and the rest the value. "10H" leaves "10", found at index 8,
  // which gives 2 + 8 = 10.
  const auto* const value = std::ranges::find(kValueNames, name.substr(0, name.size() - 1));
  if (suit == std::string_view::npos || value == kValueNames.end()) return std::nullopt;
  return Card{static_cast<CardType>(suit), kTwo + static_cast<int>(value - kValueNames.begin())};
}

Cards ParseCards(std::string_view names) {
  Cards cards;
  std::size_t start = names.find_first_not_of(kSeparators);
  while (start != std::string_view::npos) {
    const std::size_t end = names.find_first_of(kSeparators, start);
    // For the last name `end` is npos. The length is then far too large, substr cuts it to what is
    // left, and the next search from npos ends the loop.
    const std::string_view name = names.substr(start, end - start);
    const std::optional<Card> card = ParseCard(name);
    if (!card) throw std::invalid_argument("not the name of a card: " + std::string(name));
    cards.push_back(*card);
    start = names.find_first_not_of(kSeparators, end);
  }
  return cards;
}

}  // namespace orlimar

/*
 * Reads the front and back styles once, when the builder is made, and gives that one design to
 * each card it builds, so a changed preference shows only with a new builder.
 */
#include "kit/cards/card_builder.hpp"

#include <array>

#include "base/log.hpp"
#include "platform/device/preferences.hpp"

namespace orlimar {
namespace {

// The house pack, and one in large print throughout.
constexpr std::array kCardFronts = {CardDesign{}, CardDesign{.detailedFolder = "cards/simple"}};
constexpr std::array kCardBacks = {CardDesign{}.back};

// A stray index must not leave the game without cards.
const auto& Chosen(const auto& choices, const Preferences& preferences, const char* key) {
  const int index = preferences.GetInt(key);
  if (index >= 0 && index < std::ssize(choices)) return choices[index];
  LogWarning("There is no card style {} for {}; using the first", index, key);
  return choices.front();
}

}  // namespace

CardBuilder::CardBuilder(Node& node) : Singleton(node) {
  design = Chosen(kCardFronts, Use<Preferences>(), CARD_FRONT_STYLE_INDEX);
  // The chosen front brings a back of its own, so the chosen back must be written after it.
  design.back = Chosen(kCardBacks, Use<Preferences>(), CARD_BACK_STYLE_INDEX);
}

CardVisual& CardBuilder::BuildCard(Card card, Node& parent) const {
  return parent.AddChild<CardVisual>("card", At({0, 0}, kCardSize), card, design);
}

std::string CardBuilder::CardValeInText(Card card) {
  CheckCardValue(card);
  const std::string_view suit = SuitName(card.suit);
  // The suit NONE adds no letter, and a joker's value is not looked up.
  return fmt::format("{}{}", suit == "NONE" ? "" : suit.substr(0, 1), card.IsJoker() ? "JO" : ValueName(card.value));
}

}  // namespace orlimar

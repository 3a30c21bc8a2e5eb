#pragma once

#include "kit/cards/card_visual.hpp"

namespace orlimar {

// Makes every card that a table shows, in the design that the preferences name. It lives in the utility scene.
class CardBuilder : public Singleton<CardBuilder> {
 public:
  static constexpr const char* CARD_FRONT_STYLE_INDEX = "CardFrontStyleIndex";
  static constexpr const char* CARD_BACK_STYLE_INDEX = "CardBackStyleIndex";

  explicit CardBuilder(Node& node);

  // Face up, at the parent's centre. Throws std::out_of_range for a value other than 0 and 2 to 14.
  CardVisual& BuildCard(Card card, Node& parent) const;
  // Under the builder, which outlasts every table: give the card another parent.
  CardVisual& BuildCard(Card card) const { return BuildCard(card, node); }

  // The code of logs and room messages: "H10", "SA", "JO". Throws as BuildCard does.
  static std::string CardValeInText(Card card);

 private:
  CardDesign design;
};

}  // namespace orlimar

#pragma once

#include <sstream>
#include <string>

#include "rules/rummy/card.hpp"

namespace orlimar::rummy {

// "5S 6S* joker | 9H 9H": bars part the groups, a star marks a wild card, and a repeat comes from the second pack.
inline Groups ReadGroups(std::string_view text) {
  Groups groups(1);
  std::istringstream words{std::string(text)};
  for (std::string word; words >> word;) {
    if (word == "|") {
      groups.emplace_back();
      continue;
    }
    IndianRummyCard card = CardWithFace(ParseCard(word.substr(0, word.find('*'))).value());
    card.jokerCard |= word.ends_with('*');
    if (Contains(Flatten(groups), card)) card.deckIndex = 1;
    groups.back().push_back(card);
  }
  return groups;
}

inline Group Read(std::string_view text) { return Flatten(ReadGroups(text)); }

inline std::string Written(const Groups& groups) {
  std::ostringstream text;
  for (const Group& group : groups) {
    if (&group != &groups.front()) text << " |";
    for (IndianRummyCard card : group) text << ' ' << card;
  }
  return text.str().erase(0, 1);
}

}  // namespace orlimar::rummy

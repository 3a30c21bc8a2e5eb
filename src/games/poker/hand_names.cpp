/*
 * Pairs the English name of a poker hand with its Bangla one, from a fixed table.
 */
#include "games/poker/hand_names.hpp"

#include <array>
#include <utility>

namespace orlimar::poker {

Caption HandCaption(std::string_view english) {
  static constexpr std::array<std::pair<std::string_view, const char*>, 11> kBangla = {{
      {"High Card", "হাই কার্ড"},
      {"Pair", "জোড়া"},
      {"Two Pairs", "দুই জোড়া"},
      {"Three of a kind", "থ্রি অফ আ কাইন্ড"},
      {"Straight", "স্ট্রেইট"},
      {"Flush", "ফ্লাশ"},
      {"Full House", "ফুল হাউস"},
      {"Four of a kind", "ফোর অফ আ কাইন্ড"},
      {"Straight Flush", "স্ট্রেইট ফ্লাশ"},
      {"Royal Flush", "রয়্যাল ফ্লাশ"},
      {"No Showdown", "শোডাউন ছাড়াই"},
  }};
  // The match is exact, letter case included: "Two Pairs" is found but "Two pairs" is not. A name
  // outside the table gets a caption made from the English alone.
  for (const auto& [name, bangla] : kBangla) {
    if (name == english) return {std::string(english), bangla};
  }
  return Caption(std::string(english));
}

}  // namespace orlimar::poker

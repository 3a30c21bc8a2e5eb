#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/random.hpp"

namespace orlimar {

struct BotProfile {
  std::string name;
  int picture = 0;  // a stock avatar, counted from 1
  bool female = false;
};

// The names and faces that computer players go by, at every table.
struct BotNameTable {
  static const std::array<std::string_view, 157> RandomNamesBoy;
  static const std::array<std::string_view, 220> RandomNamesGirl;
  static constexpr std::array maleStockPicIndexes = {1, 2, 3, 4, 5, 6, 13, 15, 17, 19, 21};
  static constexpr std::array femaleStockPicIndexes = {7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22};

  // One in three is female. Draws are independent, so two players may share a name.
  static BotProfile Draw(Random& random);
  static BotProfile Draw(Random& random, bool female);
};

}  // namespace orlimar

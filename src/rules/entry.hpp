#pragma once

#include <array>

// What it takes to sit down at a table.
namespace orlimar::entry {

using TableCosts = std::array<int, 6>;
inline constexpr TableCosts hazariGameCost{250, 500, 1000, 2500, 5000, 10000};
inline constexpr TableCosts nineCardGameCost{10, 25, 50, 100, 250, 500};

// The least balance; these tables take no fee at the door.
inline constexpr int kTeenPatti = 5000;
inline constexpr int kPoker = 5000;
inline constexpr int kRummy = 20;
inline constexpr int kAndarBahar = 500;

}  // namespace orlimar::entry

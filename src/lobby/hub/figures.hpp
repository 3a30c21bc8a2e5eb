#pragma once

#include <string>

// How the lobby's panels write their numbers.
namespace orlimar {

// Cut, never rounded, to one decimal of thousands or millions: "999", "1.2K", "-1.2M".
std::string ShortAmount(int coins);
// "1.23M" above a million, and in full up to it.
std::string PodiumAmount(int coins);
// In per cent with two decimals; "0.00" before the first match.
std::string WinRate(int played, int won);

}  // namespace orlimar

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Coins that wait to be sent are written as a text of pieces, one code character each. `codes` is the setting that app
// and server share: the character of each amount below, in that order.
namespace orlimar {

inline constexpr std::array kPieceAmounts = {22500, 11250, 10000, 5625, 5000, 2500, 2250, 1125, 1000, 565, 500,
                                             250,   200,   150,   120,  110,  100,  50,   25,   10,   5,   1};
inline constexpr char kDefaultPieceCodes[] = "abcdefghijklmnopqrstuv";

// One printable ASCII character for each amount, no two alike.
bool ArePieceCodesValid(std::string_view codes);
// Largest pieces first; empty for 0 or less.
std::string ToPieces(int coins, std::string_view codes = kDefaultPieceCodes);
// Nothing when a character is no code.
std::optional<std::int64_t> SumOfPieces(std::string_view pieces, std::string_view codes = kDefaultPieceCodes);

}  // namespace orlimar

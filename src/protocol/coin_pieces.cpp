/*
 * Writes a coin amount as code characters and sums such a text back; a code's place in the setting
 * picks its amount.
 */
#include "protocol/coin_pieces.hpp"

#include <algorithm>

namespace orlimar {

bool ArePieceCodesValid(std::string_view codes) {
  const auto usable = [&](char code) { return code > ' ' && code <= '~' && std::ranges::count(codes, code) == 1; };
  return codes.size() == kPieceAmounts.size() && std::ranges::all_of(codes, usable);
}

std::string ToPieces(int coins, std::string_view codes) {
  std::string pieces;
  for (std::size_t i = 0; i < kPieceAmounts.size() && coins > 0; ++i) {
    // With the default codes 27 becomes "svv": one 25 leaves 2, then two 1s.
    pieces.append(coins / kPieceAmounts[i], codes.at(i));
    coins %= kPieceAmounts[i];
  }
  return pieces;
}

std::optional<std::int64_t> SumOfPieces(std::string_view pieces, std::string_view codes) {
  std::int64_t sum = 0;
  for (char piece : pieces) {
    const std::size_t place = codes.find(piece);
    // An unknown character gives npos, which this test catches too.
    if (place >= kPieceAmounts.size()) return std::nullopt;
    sum += kPieceAmounts[place];
  }
  return sum;
}

}  // namespace orlimar

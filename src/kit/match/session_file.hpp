#pragma once

#include <string_view>

#include "kit/match/records.hpp"

namespace orlimar {

// The finished games of a match as CBOR, and back. Nothing comes of bytes that are not such a list.
std::string EncodeGames(const std::vector<GameData>& games);
std::optional<std::vector<GameData>> DecodeGames(std::string_view bytes);

}  // namespace orlimar

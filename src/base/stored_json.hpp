#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>

// Documents that the app keeps on disk, read with a bound on their nesting. The printer and the CBOR reader of the JSON
// library take a level of the stack for each level of a document, so a damaged or crafted file could exhaust it.
namespace orlimar {

inline constexpr int kMaxStoredDepth = 16;

// Nothing unless the input is one whole document that nests no deeper than kMaxStoredDepth.
std::optional<nlohmann::ordered_json> ReadStoredJson(std::string_view text);
std::optional<nlohmann::ordered_json> ReadStoredCbor(std::string_view bytes);

// Whether the library's conversion of a stored number to T gives that number, or the number without its fraction.
// It casts whatever it finds, and a cast out of range is undefined. What is no number is left to the conversion to
// refuse. For int, std::uint32_t and float.
template <typename T>
bool StoredNumberFits(const nlohmann::ordered_json& value);

}  // namespace orlimar

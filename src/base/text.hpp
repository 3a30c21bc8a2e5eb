#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8 everywhere. A "character" here is a code point.
namespace orlimar {

bool IsValidUtf8(std::string_view text);
std::size_t CountCharacters(std::string_view text);
// These never cut inside a character.
std::string FirstCharacters(std::string_view text, std::size_t count);
std::string LastCharacters(std::string_view text, std::size_t count);

// Only ASCII letters change.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
// The first letter in upper case and the rest in lower.
std::string SentenceCase(std::string_view text);

std::string_view Trim(std::string_view text);
// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
inline bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != text.npos; }

// The whole text as a decimal number, or nothing.
std::optional<int> ParseInt(std::string_view text);

}  // namespace orlimar

/*
 * Handles UTF-8 text byte by byte. Characters are counted and cut by telling leading bytes from
 * continuation bytes, without decoding; only IsValidUtf8 works out code points. Changes of case
 * touch single ASCII bytes.
 */
#include "base/text.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>

namespace orlimar {
namespace {

bool IsContinuation(char byte) { return (byte & 0xc0) == 0x80; }

std::size_t OffsetOfCharacter(std::string_view text, std::size_t index) {
  for (std::size_t offset = 0; offset < text.size(); ++offset) {
    // The index counts down at leading bytes only. For index 2 in "aéb", the bytes at 0 and 1 use
    // it up, 2 is a continuation, and 3 is returned.
    if (!IsContinuation(text[offset]) && index-- == 0) return offset;
  }
  return text.size();
}

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
  std::string result(text);
  for (char& letter : result) {
    if (letter >= fromA && letter < fromA + 26) letter = static_cast<char>(letter - fromA + toA);
  }
  return result;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
  // Refuses overlong forms: C0 80 has length 2 but gives code 0, below 0x80.
  constexpr std::array<char32_t, 5> kLeastOfLength{0, 0, 0x80, 0x800, 0x10000};
  while (!text.empty()) {
    const auto first = static_cast<unsigned char>(text.front());
    const auto length = static_cast<std::size_t>(std::countl_one(first));
    // The count of leading one bits is 0 for ASCII and 1 for a stray continuation byte, which
    // cannot start a character.
    if (length == 1 || length > 4 || length > text.size()) return false;
    char32_t code = first & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) {
      if (!IsContinuation(text[i])) return false;
      code = code << 6 | (text[i] & 0x3f);
    }
    if (code < kLeastOfLength[length] || code > 0x10ffff || (code >= 0xd800 && code < 0xe000)) return false;
    // ASCII has length 0 here but still takes up one byte.
    text.remove_prefix(std::max<std::size_t>(length, 1));
  }
  return true;
}

std::size_t CountCharacters(std::string_view text) { return text.size() - std::ranges::count_if(text, IsContinuation); }

std::string FirstCharacters(std::string_view text, std::size_t count) {
  return std::string(text.substr(0, OffsetOfCharacter(text, count)));
}

std::string LastCharacters(std::string_view text, std::size_t count) {
  const std::size_t total = CountCharacters(text);
  // Capping the count keeps the unsigned subtraction from wrapping, so asking for too many gives
  // the whole text.
  return std::string(text.substr(OffsetOfCharacter(text, total - std::min(count, total))));
}

std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }

std::string SentenceCase(std::string_view text) { return ToUpper(text.substr(0, 1)) + ToLower(text.substr(1)); }

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  // Starting with one piece makes "" give one empty piece and "a," give "a" and "".
  std::vector<std::string> pieces(1);
  for (char letter : text) {
    if (letter == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += letter;
    }
  }
  return pieces;
}

std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // An overflow sets the error; "12a" parses as 12 but stops early, so the end is compared too.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace orlimar

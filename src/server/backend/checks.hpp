#pragma once

#include <algorithm>

#include "base/text.hpp"
#include "protocol/backend/records.hpp"
#include "protocol/codec.hpp"
#include "server/store/refusal.hpp"

// Checks on what a client sent. Each throws a Refusal.
namespace orlimar {

template <typename Call>
Call Parameters(const wire::Value& body) {
  std::optional<Call> call = wire::FromValue<Call>(body);
  Require(call.has_value(), backend::ErrorCode::kInvalidParams, "A parameter is missing or of the wrong kind.");
  return std::move(*call);
}

inline bool HasControlCharacter(std::string_view text) {
  return std::ranges::any_of(text, [](unsigned char c) { return c < ' '; });
}

// Other players receive such texts by the hundred, so their size is bounded.
inline void RequireLine(std::string_view text, std::size_t mostBytes) {
  Require(text.size() <= mostBytes && !HasControlCharacter(text), backend::ErrorCode::kInvalidParams,
          "A text is too long or holds a control character.");
}

inline void RequireName(std::string_view name) {
  Require(!name.empty() && CountCharacters(name) <= backend::kLongestName && !HasControlCharacter(name),
          backend::ErrorCode::kInvalidName, "A name has 1 to 24 characters.");
}

}  // namespace orlimar

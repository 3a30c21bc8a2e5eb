#pragma once

#include <charconv>
#include <optional>
#include <string_view>

#include "platform/device/device.hpp"

namespace orlimar {

// The whole text as a decimal number, or nothing.
inline std::optional<float> ParseFloat(std::string_view text) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

// A version that is not a number, such as one with two dots, counts as 4.
inline float VersionNumber(std::string_view version = Device::AppVersion()) { return ParseFloat(version).value_or(4); }

}  // namespace orlimar

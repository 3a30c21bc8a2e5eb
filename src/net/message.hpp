#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <utility>

namespace orlimar {

// A larger message, in either direction, ends the link.
inline constexpr std::size_t kMaxMessageBytes = 256 * 1024;

// What travels over a link: whole, in order and exactly once for as long as the link lasts.
struct LinkMessage {
  std::string data;
  bool binary = false;

  static LinkMessage Text(std::string utf8) { return {std::move(utf8), false}; }
  static LinkMessage Binary(std::string bytes) { return {std::move(bytes), true}; }
};

// Headers of the opening handshake. Their names are in lower case.
using LinkHeaders = std::map<std::string, std::string, std::less<>>;

}  // namespace orlimar

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orlimar {

// The address of the server that runs inside the app. Paths follow it as they follow any other address.
inline constexpr char kBuiltInAddress[] = "local://built-in";

struct LinkAddress {
  enum class Scheme { kBuiltIn, kPlain, kSecure };

  Scheme scheme = Scheme::kPlain;
  std::string host;
  int port = 0;
  // The path with its query; always starts with a slash.
  std::string target = "/";
};

// Reads "ws://host:port/path?query", the same with "wss", or the built-in address with a path.
std::optional<LinkAddress> ParseLinkAddress(std::string_view text);

// "ws://host:4000/" and "/backend" give "ws://host:4000/backend".
std::string JoinAddress(std::string_view server, std::string_view path);

}  // namespace orlimar

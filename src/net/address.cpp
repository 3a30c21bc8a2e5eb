/*
 * Splits a link address into scheme, host, port and target, and joins a server's address with a
 * path. The scheme supplies the default port, which a port in the text then replaces. Malformed
 * text gives an empty result instead of an exception.
 */
#include "net/address.hpp"

#include <algorithm>

#include "base/text.hpp"

namespace orlimar {
namespace {

constexpr int kHighestPort = 65535;

std::optional<LinkAddress> ForScheme(std::string_view scheme) {
  if (scheme == "ws") return LinkAddress{.scheme = LinkAddress::Scheme::kPlain, .port = 80};
  if (scheme == "wss") return LinkAddress{.scheme = LinkAddress::Scheme::kSecure, .port = 443};
  if (scheme == "local") return LinkAddress{.scheme = LinkAddress::Scheme::kBuiltIn};
  return std::nullopt;
}

bool ReadHostAndPort(std::string_view text, LinkAddress& address) {
  const std::size_t colon = text.rfind(':');
  // In "[::1]" the last colon belongs to the IP address, which the closing bracket shows, so the
  // default port stays. In "[::1]:4000" the last colon does start the port.
  if (colon != text.npos && !text.ends_with(']')) {
    const std::optional<int> port = ParseInt(text.substr(colon + 1));
    if (!port || *port < 0 || *port > kHighestPort) return false;
    address.port = *port;
    text = text.substr(0, colon);
  }
  if (text.starts_with('[') && text.ends_with(']')) text = text.substr(1, text.size() - 2);
  address.host = text;
  return !text.empty();
}

}  // namespace

std::optional<LinkAddress> ParseLinkAddress(std::string_view text) {
  const std::size_t schemeEnd = text.find("://");
  if (schemeEnd == text.npos || std::ranges::any_of(text, [](unsigned char c) { return c <= ' '; })) return {};
  std::optional<LinkAddress> address = ForScheme(text.substr(0, schemeEnd));
  text.remove_prefix(schemeEnd + 3);

  // Without a path or query the host runs to the end of the text.
  const std::size_t hostEnd = std::min(text.find_first_of("/?"), text.size());
  if (!address || !ReadHostAndPort(text.substr(0, hostEnd), *address)) return {};
  text.remove_prefix(hostEnd);
  // The target already holds a slash, so "/a?b" adds "a?b", and "?b" becomes "/?b".
  address->target += text.substr(text.starts_with('/') ? 1 : 0);
  return address;
}

std::string JoinAddress(std::string_view server, std::string_view path) {
  if (server.ends_with('/')) server.remove_suffix(1);
  return std::string(server).append(path);
}

}  // namespace orlimar

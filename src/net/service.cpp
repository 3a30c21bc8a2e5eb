/*
 * Reads a handshake's parts as views into its own strings, which must outlive them.
 */
#include "net/service.hpp"

namespace orlimar {

std::string_view Handshake::Path() const { return std::string_view(target).substr(0, target.find('?')); }

// The first match wins, undecoded. For "b" in "/play?a=1&b=2", the first pass skips "?" and "a=1",
// the second skips "&" and returns "2".
std::string_view Handshake::Query(std::string_view name) const {
  std::string_view rest = std::string_view(target).substr(Path().size());
  while (!rest.empty()) {
    rest.remove_prefix(1);
    const std::string_view pair = rest.substr(0, rest.find('&'));
    if (pair.starts_with(name) && pair.substr(name.size()).starts_with('=')) return pair.substr(name.size() + 1);
    rest.remove_prefix(pair.size());
  }
  return {};
}

std::string_view Handshake::Header(std::string_view lowerCaseName) const {
  const auto found = headers.find(lowerCaseName);
  return found == headers.end() ? std::string_view() : found->second;
}

}  // namespace orlimar

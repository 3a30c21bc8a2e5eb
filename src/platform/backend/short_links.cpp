/*
 * Make checks the address and the code at once, and ForTable posts its outcome, link or error, to
 * the main loop.
 */
#include "platform/backend/short_links.hpp"

#include <algorithm>
#include <cctype>

#include "net/address.hpp"

namespace orlimar {

void ShortLinks::ForTable(const std::string& code, OnOutcome<std::string> done) {
  if (done) mainLoop.Post(std::bind_front(std::move(done), Make(code)));
}

Outcome<std::string> ShortLinks::Make(const std::string& code) const {
  if (!linkAddress.starts_with("https://") && !linkAddress.starts_with("http://")) {
    return backend::Error{backend::ErrorCode::kInvalidParams, "The link address is not a web address."};
  }
  // all_of holds for an empty code, hence the separate test. Taking unsigned char keeps negative
  // values from isalnum, which is undefined for them.
  if (code.empty() || !std::ranges::all_of(code, [](unsigned char c) { return std::isalnum(c); })) {
    return backend::Error{backend::ErrorCode::kInvalidParams, "That is not a table code."};
  }
  return JoinAddress(linkAddress, "/?roomid=" + code);
}

}  // namespace orlimar

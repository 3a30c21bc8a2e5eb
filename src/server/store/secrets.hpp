#pragma once

#include <fmt/core.h>

#include "base/crypto.hpp"
#include "base/random.hpp"

namespace orlimar {

// A session ticket or a sign-in token.
inline std::string NewSecret() {
  constexpr std::size_t kBytes = 32;
  return ToHex(SecretBytes(kBytes));
}

// The only form in which a ticket, a token or a device id is stored.
inline std::string StoredForm(std::string_view secret) { return ToBase64(Sha256(secret)); }

// Sixteen hexadecimal digits. Ids are public, and may collide: the caller checks.
inline std::string DrawId(Random& random) { return fmt::format("{:016X}", random.Bits()); }

}  // namespace orlimar

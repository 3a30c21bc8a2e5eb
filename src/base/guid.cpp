#include "base/guid.hpp"

#include "base/crypto.hpp"

namespace orlimar {

std::string NewGuid() {
  std::string bytes = SecretBytes(16);
  // The version and variant bits of a random identifier.
  bytes[6] = static_cast<char>((bytes[6] & 0x0f) | 0x40);
  bytes[8] = static_cast<char>((bytes[8] & 0x3f) | 0x80);
  std::string text = ToHex(bytes);
  for (const int place : {8, 13, 18, 23}) text.insert(place, 1, '-');
  return text;
}

}  // namespace orlimar

/*
 * Hashes passwords with scrypt into text of the form scrypt$cost$salt$key. A check reads cost and
 * salt back from that text, so older hashes still match after kCost is raised.
 */
#include "server/sign_in/passwords.hpp"

#include <fmt/core.h>
#include <openssl/evp.h>

#include <stdexcept>

#include "base/crypto.hpp"
#include "base/text.hpp"

namespace orlimar {
namespace {

constexpr int kCost = 1 << 15;
constexpr int kBlockSize = 8;
// scrypt needs about 128 * cost * block size bytes: 128 * 32768 * 8 is 32 MiB. The cost can double
// twice, to 128 MiB, within this limit.
constexpr std::size_t kMostMemory = 256 << 20;
constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kKeyBytes = 32;

std::string Derive(std::string_view password, int cost, std::string_view salt) {
  std::string key(kKeyBytes, '\0');
  if (EVP_PBE_scrypt(password.data(), password.size(), reinterpret_cast<const unsigned char*>(salt.data()), salt.size(),
                     cost, kBlockSize, 1, kMostMemory, reinterpret_cast<unsigned char*>(key.data()), key.size()) != 1) {
    throw std::runtime_error("cannot hash a password");
  }
  return fmt::format("scrypt${}${}${}", cost, salt, ToBase64(key));
}

}  // namespace

std::string HashPassword(std::string_view password) {
  // The Base64 text itself serves as the salt, so it can be stored and reused without decoding,
  // and it contains no '$'.
  return Derive(password, kCost, ToBase64(SecretBytes(kSaltBytes)));
}

bool PasswordMatches(std::string_view password, std::string_view stored) {
  const std::vector<std::string> pieces = Split(stored, '$');
  // Stored text with too few pieces or no readable cost throws instead of counting as a mismatch.
  return SecretsEqual(Derive(password, ParseInt(pieces.at(1)).value(), pieces.at(2)), stored);
}

}  // namespace orlimar

/*
 * Enciphers and deciphers text through OpenSSL's EVP interface. Both directions run through
 * Transform and differ only in a flag; Encrypt then turns the raw bytes into Base64 so that they
 * can be stored as text, and Decrypt undoes that first. A wrong key length, invalid Base64 or a
 * failing cipher step ends in a CipherError.
 */
#include "account/crypto_engine.hpp"

#include <openssl/evp.h>

#include <memory>

#include "base/crypto.hpp"

namespace orlimar {
namespace {

constexpr std::size_t kKeyBytes = 24;
constexpr std::size_t kBlockBytes = 8;

// The values go straight into the last argument of EVP_CipherInit_ex, where 1 enciphers and 0
// deciphers, so they must not be renumbered.
enum Direction { kDecipher = 0, kEncipher = 1 };

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

std::string Transform(std::string_view input, std::string_view key, Direction direction) {
  // OpenSSL gets only a pointer to the key and reads 24 bytes from it, so a shorter key would be
  // read past its end.
  if (key.size() != kKeyBytes) throw CipherError("the passphrase must be 24 bytes long");
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                               EVP_CIPHER_CTX_free);
  // PKCS7 padding adds 1 to 8 bytes, so one more block is enough: 5 bytes become 8, and 16 become
  // 24.
  std::string output(input.size() + kBlockBytes, '\0');
  auto* const out = reinterpret_cast<unsigned char*>(output.data());
  int body = 0;
  int tail = 0;
  if (!cipher || !EVP_CipherInit_ex(cipher.get(), EVP_des_ede3_ecb(), nullptr, Bytes(key), nullptr, direction)) {
    throw CipherError("the cipher is not available");
  }
  // Final writes the last block, so it has to continue where Update stopped. When deciphering it
  // also checks the padding, which reveals most wrong keys but not all of them.
  if (!EVP_CipherUpdate(cipher.get(), out, &body, Bytes(input), static_cast<int>(input.size())) ||
      !EVP_CipherFinal_ex(cipher.get(), out + body, &tail)) {
    throw CipherError("the text has the wrong length or padding");
  }
  // Cuts off the unused room. Enciphering 5 bytes gives a body of 0 and a tail of 8, so 8 of the
  // 13 bytes remain.
  output.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
  return output;
}

}  // namespace

std::string CryptoEngine::Encrypt(std::string_view input, std::string_view key) {
  return ToBase64(Transform(input, key, kEncipher));
}

std::string CryptoEngine::Decrypt(std::string_view input, std::string_view key) {
  const auto bytes = FromBase64(input);
  if (!bytes) throw CipherError("the text is not Base64");
  return Transform(*bytes, key, kDecipher);
}

}  // namespace orlimar

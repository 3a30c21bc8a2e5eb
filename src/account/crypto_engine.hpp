#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace orlimar {

// Its message never holds the key or the text.
struct CipherError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The cipher of stored values: Base64 of Triple-DES in ECB mode with PKCS7 padding. The key is 24 bytes, used as they
// stand. It keeps a file from being edited by hand, and no more than that. Both throw CipherError.
struct CryptoEngine {
  static std::string Encrypt(std::string_view input, std::string_view key);
  static std::string Decrypt(std::string_view input, std::string_view key);
};

}  // namespace orlimar

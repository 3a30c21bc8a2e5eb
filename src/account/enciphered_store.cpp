/*
 * Stands between its users and the preferences: values are enciphered on the way in and deciphered
 * on the way out, while the keys stay readable. The preferences are held by reference and must
 * outlive the store.
 */
#include "account/enciphered_store.hpp"

#include "account/crypto_engine.hpp"
#include "engine/stage_object.hpp"
#include "platform/device/device_identity.hpp"
#include "platform/device/preferences.hpp"

namespace orlimar {

EncipheredStore::EncipheredStore(Preferences& preferences, std::string passphrase)
    : preferences(preferences), passphrase(std::move(passphrase)) {}

EncipheredStore::EncipheredStore(const StageObject& user)
    : EncipheredStore(user.Use<Preferences>(), user.Use<DeviceIdentity>().passphrase) {}

std::optional<std::string> EncipheredStore::Read(std::string_view key) const {
  // Tested first so that callers can tell a value that was never stored from a broken one:
  // CoinSystem keeps its starting balance for the former and falls back to 0 for the latter.
  if (!preferences.HasKey(key)) return std::nullopt;
  return CryptoEngine::Decrypt(preferences.GetString(key), passphrase);
}

void EncipheredStore::Write(std::string_view key, std::string_view text) {
  preferences.SetString(key, CryptoEngine::Encrypt(text, passphrase));
}

}  // namespace orlimar

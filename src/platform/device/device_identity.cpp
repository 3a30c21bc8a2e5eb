/*
 * Loads the installation's two secrets, or draws those that are missing and saves both. SecretsIn
 * recognises each by its shape, so damage to one does not cost the other. Load never writes over a
 * file it could not read, and it throws when the secrets cannot be kept.
 */
#include "platform/device/device_identity.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

#include "base/crypto.hpp"
#include "base/files.hpp"
#include "base/log.hpp"
#include "platform/device/folders.hpp"

namespace orlimar {
namespace {

constexpr std::size_t kIdBytes = 16;
constexpr std::string_view kPassphraseForm = "xxxx-xxxx-xxxx-xxxx-xxxx";
constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";

char DrawCharacter() {
  // Bytes beyond the last whole multiple of the alphabet would favour its first letters.
  constexpr std::size_t kFairBytes = 256 - 256 % kAlphabet.size();
  while (true) {
    const auto byte = static_cast<unsigned char>(SecretBytes(1).front());
    if (byte < kFairBytes) return kAlphabet[byte % kAlphabet.size()];
  }
}

std::string DrawPassphrase() {
  // The form is the starting text: its hyphens stay and each "x" is replaced.
  std::string passphrase(kPassphraseForm);
  for (char& character : passphrase) {
    if (character != '-') character = DrawCharacter();
  }
  return passphrase;
}

bool IsDeviceId(std::string_view word) {
  // Sixteen bytes make 32 digits. Capitals are refused, so the id that Load writes must be in
  // lower case, or the next start would take it for damaged.
  return word.size() == 2 * kIdBytes && word.find_first_not_of("0123456789abcdef") == word.npos;
}

bool IsPassphrase(std::string_view word) {
  // Ranges of different length are not equal, so a passphrase cut short fails as well.
  return std::ranges::equal(word, kPassphraseForm, [](char character, char form) {
    return form == '-' ? character == '-' : kAlphabet.find(character) != kAlphabet.npos;
  });
}

// A secret that is not there whole stays empty.
DeviceIdentity SecretsIn(const std::string& stored) {
  DeviceIdentity identity;
  std::istringstream words(stored);
  // The order of the words does not matter, and words of any other shape are passed over.
  for (std::string word; words >> word;) {
    if (IsDeviceId(word)) identity.deviceId = word;
    if (IsPassphrase(word)) identity.passphrase = word;
  }
  return identity;
}

}  // namespace

DeviceIdentity DeviceIdentity::Load(const std::filesystem::path& dataFolder) {
  const std::filesystem::path file = dataFolder / kFileName;
  DeviceIdentity identity;
  std::error_code error;
  // An error means that nobody knows whether the file exists. It is then treated as existing, so
  // that no new secrets replace it unread.
  if (std::filesystem::exists(file, error) || error) {
    // A file that cannot be opened may well be whole, so it is not replaced.
    const std::optional<std::string> stored = ReadFile(file);
    if (!stored) throw StartError(fmt::format("Cannot read {}.", file.string()));
    identity = SecretsIn(*stored);
    if (!identity.deviceId.empty() && !identity.passphrase.empty()) return identity;
    LogError("{} is damaged; setting it aside and going on as {} guest", file.string(),
             identity.deviceId.empty() ? "a new" : "the same");
    error = SetAside(file);
  }
  if (identity.deviceId.empty()) identity.deviceId = ToHex(SecretBytes(kIdBytes));
  if (identity.passphrase.empty()) identity.passphrase = DrawPassphrase();
  // Writes only if setting the damaged file aside worked, or if there was none; otherwise the old
  // contents would be lost.
  if (!error) error = WriteFileSafely(file, fmt::format("{}\n{}\n", identity.deviceId, identity.passphrase));
  // Going on with unsaved secrets would make a guest that the next start could not find again.
  if (error) throw StartError(fmt::format("Cannot write {}: {}.", file.string(), error.message()));
  return identity;
}

}  // namespace orlimar

#include "platform/device/device_identity.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

#include "base/crypto.hpp"
#include "base/files.hpp"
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
  std::string passphrase(kPassphraseForm);
  for (char& character : passphrase) {
    if (character != '-') character = DrawCharacter();
  }
  return passphrase;
}

bool IsWellFormed(const DeviceIdentity& identity) {
  const auto fits = [](char character, char form) {
    return form == '-' ? character == '-' : kAlphabet.find(character) != kAlphabet.npos;
  };
  return identity.deviceId.size() == 2 * kIdBytes &&
         identity.deviceId.find_first_not_of("0123456789abcdef") == std::string::npos &&
         std::ranges::equal(identity.passphrase, kPassphraseForm, fits);
}

}  // namespace

DeviceIdentity DeviceIdentity::Load(const std::filesystem::path& dataFolder) {
  const std::filesystem::path file = dataFolder / kFileName;
  DeviceIdentity identity;
  if (std::error_code error; !std::filesystem::exists(file, error) && !error) {
    identity.deviceId = ToHex(SecretBytes(kIdBytes));
    identity.passphrase = DrawPassphrase();
    error = WriteFileSafely(file, fmt::format("{}\n{}\n", identity.deviceId, identity.passphrase));
    if (error) throw StartError(fmt::format("Cannot write {}: {}.", file.string(), error.message()));
    return identity;
  }

  std::istringstream(ReadFile(file).value_or("")) >> identity.deviceId >> identity.passphrase;
  if (!IsWellFormed(identity)) {
    throw StartError(fmt::format("{} is damaged or cannot be read. Restore it, or delete it to start as a new guest.",
                                 file.string()));
  }
  return identity;
}

}  // namespace orlimar

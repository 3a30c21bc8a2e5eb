#pragma once

#include <filesystem>
#include <string>

namespace orlimar {

// The two secrets of an installation. Neither is ever logged or shown.
struct DeviceIdentity {
  static constexpr const char* kFileName = "identity";

  // Draws them at the first run and keeps them where only the owner can read them. New ones would cost the player
  // the guest account and the wallet, so a file that cannot be used is left alone and StartError says so.
  static DeviceIdentity Load(const std::filesystem::path& dataFolder);

  // 128 random bits in hexadecimal: the guest's credential.
  std::string deviceId;
  // The key of the wallet's cipher: five groups of four lower-case letters and digits, joined by hyphens.
  std::string passphrase;
};

}  // namespace orlimar

#pragma once

#include <filesystem>
#include <string>

namespace orlimar {

// The two secrets of an installation. Neither is ever logged or shown.
struct DeviceIdentity {
  static constexpr const char* kFileName = "identity";

  // Draws them at the first run and keeps them where only the owner can read them. A damaged file is set aside, and
  // only the secret that it has lost is drawn anew. StartError if the file cannot be opened or written.
  static DeviceIdentity Load(const std::filesystem::path& dataFolder);

  // 128 random bits in hexadecimal: the guest's credential.
  std::string deviceId;
  // The key of the wallet's cipher: five groups of four lower-case letters and digits, joined by hyphens.
  std::string passphrase;
};

}  // namespace orlimar

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orlimar {

class Preferences;
class StageObject;

// The preferences that are stored enciphered, all under one passphrase.
class EncipheredStore {
 public:
  EncipheredStore(Preferences& preferences, std::string passphrase);
  // With the app's preferences and this installation's passphrase.
  explicit EncipheredStore(const StageObject& user);

  // Nothing if the key is absent. Throws CipherError if its value cannot be deciphered.
  std::optional<std::string> Read(std::string_view key) const;
  void Write(std::string_view key, std::string_view text);

  Preferences& preferences;

 private:
  std::string passphrase;
};

}  // namespace orlimar

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orlimar {

// The names under which the app is known to the voice service. App and server must use the same.
struct VoiceRealm {
  std::string issuer = "orlimar";
  std::string domain = "voice.orlimar.invalid";

  std::string AccountAddress(std::string_view account) const;
  std::string ChannelAddress(std::string_view channel) const;
  // Nothing for the address of another realm, or with an empty or overlong name.
  std::optional<std::string> AccountOf(std::string_view address) const;
};

// What one access token allows.
struct VoiceGrant {
  static constexpr char kLogin[] = "login";
  static constexpr char kJoin[] = "join";

  std::string action;
  // The account's address.
  std::string from;
  // The channel's address; only for a join.
  std::optional<std::string> to;

  static VoiceGrant Login(const VoiceRealm& realm, std::string_view account);
  static VoiceGrant Join(const VoiceRealm& realm, std::string_view account, std::string_view channel);

  bool operator==(const VoiceGrant&) const = default;
  void Fields(auto& field) { field("action", action), field("from", from), field("to", to); }
};

}  // namespace orlimar

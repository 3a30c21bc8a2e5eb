#pragma once

#include <cstdint>
#include <map>

#include "protocol/voice/addresses.hpp"
#include "server/context.hpp"

namespace orlimar {

// Issues the voice service's access tokens and takes each back once. A token is its JSON claims and their HMAC-SHA256,
// both in Base64, with a dot between them.
class VoiceTokens {
 public:
  // Reads the section "voice" of the settings, and the signing key from the data folder, where it is put at the first
  // run. Throws StartError.
  explicit VoiceTokens(const ServerContext& context);

  const VoiceRealm& Realm() const { return settings.realm; }

  // For a member of `room`. Nothing unless the grant is a login, or a join of that room's own channel.
  std::optional<std::string> Issue(const VoiceGrant& grant, std::string_view room);
  // Whether this is a genuine, unexpired and unused token for exactly that grant. If so, it is used up.
  bool Redeem(std::string_view token, const VoiceGrant& grant);

 private:
  struct Settings {
    VoiceRealm realm;
    int tokenSeconds = 90;

    void Fields(auto& field) {
      field("issuer", realm.issuer), field("domain", realm.domain), field("tokenSeconds", tokenSeconds);
    }
  };

  std::string Signature(std::string_view claims) const;
  std::int64_t UnixNow() const;

  const Clock& clock;
  Settings settings;
  std::string key;
  std::int64_t lastSerial;
  // The expiry of each token not used yet, by serial.
  std::map<std::int64_t, std::int64_t> unused;
};

}  // namespace orlimar

/*
 * Turns a grant into a signed token, and accepts that token back while its serial is still in
 * `unused`. Issue works out the account from the grant and signs the encoded claims; Redeem checks
 * the signature, then the claims, and strikes off the serial last. The key can be kept in a file
 * but `unused` lives in memory, so tokens do not outlast a restart.
 */
#include "server/voice/voice_tokens.hpp"

#include "base/crypto.hpp"
#include "base/files.hpp"
#include "base/log.hpp"

namespace orlimar {
namespace {

constexpr char kKeyFile[] = "voice.key";
constexpr std::size_t kKeyBytes = 32;

struct Claims {
  std::string issuer;
  std::int64_t expiry = 0;
  std::int64_t serial = 0;
  VoiceGrant grant;

  // The grant's fields go beside these three, not into an object of their own, so their names must
  // differ.
  void Fields(auto& field) {
    field("issuer", issuer), field("expiry", expiry), field("serial", serial);
    grant.Fields(field);
  }
};

// Tokens live for moments, so a damaged key is simply replaced. A server without a data folder keeps nothing.
std::string LoadOrDrawKey(const std::filesystem::path& dataFolder) {
  if (dataFolder.empty()) return SecretBytes(kKeyBytes);
  const std::filesystem::path file = dataFolder / kKeyFile;
  if (const std::optional<std::string> kept = ReadFile(file)) {
    if (kept->size() == kKeyBytes) return *kept;
    LogWarning("{} is damaged; drawing a new key", file.string());
  }
  std::string key = SecretBytes(kKeyBytes);
  if (const std::error_code error = WriteFileSafely(file, key)) {
    throw StartError("cannot write " + file.string() + ": " + error.message());
  }
  return key;
}

// Serials go on rising across a restart, so an earlier run's token never passes for one of this run's.
std::int64_t FirstSerial(const Clock& clock) {
  // In microseconds the clock outruns the count: 1,000 tokens in a second use 1,000 serials, while
  // a start one second later begins 1,000,000 higher.
  return std::chrono::duration_cast<std::chrono::microseconds>(clock.Now().time_since_epoch()).count();
}

}  // namespace

VoiceTokens::VoiceTokens(const ServerContext& context)
    : clock(context.clock),
      settings(context.settings.Read<Settings>("voice")),
      key(LoadOrDrawKey(context.dataFolder)),
      lastSerial(FirstSerial(clock)) {
  // At 0 a token would be expired as soon as it was issued.
  if (settings.tokenSeconds <= 0) ServerSettings::Reject("voice.tokenSeconds", "must be above 0");
}

std::optional<std::string> VoiceTokens::Issue(const VoiceGrant& grant, std::string_view room) {
  const std::optional<std::string> account = Realm().AccountOf(grant.from);
  if (!account) return std::nullopt;
  // Comparing whole grants refuses a join of another room's channel.
  if (grant != VoiceGrant::Login(Realm(), *account) && grant != VoiceGrant::Join(Realm(), *account, room)) {
    return std::nullopt;
  }
  while (!unused.empty() && unused.begin()->second <= UnixNow()) unused.erase(unused.begin());

  const Claims claims{Realm().issuer, UnixNow() + settings.tokenSeconds, ++lastSerial, grant};
  // Serials rise and the lifetime is fixed, so the order of this map is also that of expiry, and
  // the clearing above can stop at the first live entry.
  unused[claims.serial] = claims.expiry;
  const std::string encoded = ToBase64(wire::Encode(claims));
  return encoded + "." + Signature(encoded);
}

bool VoiceTokens::Redeem(std::string_view token, const VoiceGrant& grant) {
  const std::size_t dot = token.find('.');
  if (dot == token.npos || !SecretsEqual(token.substr(dot + 1), Signature(token.substr(0, dot)))) return false;
  const std::optional<Claims> claims = wire::Decode<Claims>(FromBase64(token.substr(0, dot)).value_or(""));
  // The erase stays last, so a token offered for the wrong grant is not used up. One issued at
  // 1000 for 90 seconds passes until 1089.
  return claims && claims->grant == grant && claims->expiry > UnixNow() && unused.erase(claims->serial) > 0;
}

std::string VoiceTokens::Signature(std::string_view claims) const { return ToBase64(HmacSha256(key, claims)); }

std::int64_t VoiceTokens::UnixNow() const { return std::chrono::system_clock::to_time_t(clock.Now()); }

}  // namespace orlimar

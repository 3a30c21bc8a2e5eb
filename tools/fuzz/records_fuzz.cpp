// What the app keeps of a player beside its preferences, and the texts inside a profile or a push that name things.
// The first byte, from '0', picks the reader.
#include <cstdint>
#include <string_view>

#include "account/crypto_engine.hpp"
#include "account/invitations/invitation.hpp"
#include "account/profile/avatar_code.hpp"
#include "kit/match/session_file.hpp"
#include "protocol/codec.hpp"
#include "services/promotions/promotion_records.hpp"
#include "services/settings/global_settings.hpp"

using namespace orlimar;

namespace {

void ReadProfile(std::string_view text) {
  backend::Profile profile;
  profile.contactEmails.emplace_back(text);
  PictureTextOf(profile);
}

void Decipher(std::string_view text) {
  try {
    CryptoEngine::Decrypt(text, "abcd-efgh-ijkl-mnop-qrst");
  } catch (const CipherError&) {  // NOLINT(bugprone-empty-catch): refusing the bytes is the answer looked for
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (static_cast<unsigned char>(data[0] - '0') % 7) {
    case 0:
      ReadRecord<GlobalSettingsData>(text);
      break;
    case 1:
      ReadRecord<AppUpdateData>(text, RecordFormat::kBinary);
      break;
    case 2:
      JsonHelper::GetJsonArray<NotificationData>(text);
      break;
    case 3:
      DecodeGames(text);
      break;
    case 4:
      Decipher(text);
      break;
    case 5:
      ReadProfile(text);
      break;
    default:
      if (const auto push = wire::Decode<backend::TextMap>(text)) ReadInvitation(*push);
      break;
  }
  return 0;
}

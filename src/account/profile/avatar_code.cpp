/*
 * Writes and reads the avatar code kept in a profile's contact address, and turns its number into
 * the text by which a picture is shown.
 */
#include "account/profile/avatar_code.hpp"

#include <fmt/core.h>

#include "account/profile/country_flags.hpp"
#include "base/text.hpp"

namespace orlimar {
namespace {

constexpr int kNumberLimit = 100;

// The view points into the profile, which must outlive it.
std::string_view CodeOf(const backend::Profile& profile) {
  return profile.contactEmails.empty() ? std::string_view() : profile.contactEmails.front();
}

// The second piece, where there is one that counts; otherwise the first.
int CurrentNumber(const std::vector<std::string>& pieces) {
  // The bar before the at sign makes a third, empty piece: "3|7|@d" gives 3, 7 and an empty text,
  // so 7 counts. "3|7" has only two pieces and gives 3, as does "3|100|@d".
  const std::optional<int> second = pieces.size() > 2 ? ParseInt(pieces[1]) : std::nullopt;
  if (second && *second < kNumberLimit) return *second;
  return ParseInt(pieces[0]).value_or(kStartingAvatar);
}

}  // namespace

std::string MakeAvatarCode(int oldNumber, int number, std::string_view domain) {
  return fmt::format("{}|{}|@{}", oldNumber, number, domain);
}

std::vector<std::string> SplitAvatarCode(std::string_view text) {
  if (text.empty()) return {};
  // Without an at sign, find returns npos and the whole text is split.
  return Split(text.substr(0, text.find('@')), '|');
}

std::optional<int> AvatarNumberOf(const backend::Profile& profile) {
  const auto pieces = SplitAvatarCode(CodeOf(profile));
  if (pieces.empty()) return std::nullopt;
  return CurrentNumber(pieces);
}

std::string PictureTextOf(int number, std::string_view address) {
  // With an address, 0 gives that address; without one it gives "6". 12 gives "12".
  if (number == 0 && !address.empty()) return std::string(address);
  return std::to_string(HazariPlayersCountryFlag::ShownAvatarNumber(number));
}

std::string PictureTextOf(const backend::Profile& profile) {
  return PictureTextOf(AvatarNumberOf(profile).value_or(0), profile.avatarUrl);
}

}  // namespace orlimar

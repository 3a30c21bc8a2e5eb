/*
 * Puts a player's avatar, frame or flag on an image. The avatar overloads lead into one another: a
 * profile, or a number with an address, is reduced to one picture text, and that text is either a
 * stock number looked up in HazariPlayersCountryFlag or an address handed to ShowPicture. The
 * player's own picture is taken from the session instead of from a profile.
 */
#include "account/profile/faces.hpp"

#include "account/profile/country_flags.hpp"
#include "account/session.hpp"
#include "base/text.hpp"
#include "platform/pictures/show_picture.hpp"

namespace orlimar {

void ShowAvatar(Image& image, int number) { HazariPlayersCountryFlag::Instance()->GetAvatarSprite(number, image); }

void ShowAvatar(Image& image, const std::string& pictureText, bool cached) {
  // Numbers are tried first, so "7" shows stock avatar 7 and only other texts are treated as
  // addresses.
  if (const auto number = ParseInt(pictureText)) return ShowAvatar(image, *number);
  if (pictureText.empty()) return ShowAvatar(image, kStartingAvatar);
  // The request lives on the image, so the image is still there when it fails.
  ShowPicture(image, pictureText, {.placeholder = kDefaultAvatar, .cached = cached, .onError = [&image] {
                                     ShowAvatar(image, kStartingAvatar);
                                   }});
}

void ShowAvatar(Image& image, int number, const std::string& address, bool cached) {
  ShowAvatar(image, PictureTextOf(number, address), cached);
}

void ShowAvatar(Image& image, const backend::Profile& profile, bool cached) {
  // Before the first login MyPlayfabID is empty, so without the first check a profile lacking an
  // id would pass for the player's own.
  if (!profile.playerId.empty() && profile.playerId == PlayfabConstants::Instance()->MyPlayfabID) {
    return ShowOwnAvatar(image);
  }
  ShowAvatar(image, PictureTextOf(profile), cached);
}

void ShowOwnAvatar(Image& image) { ShowAvatar(image, PlayfabConstants::Instance()->PictureText()); }

void ShowNobody(Image& image) { ShowPicture(image, std::string("art:") + kDefaultAvatar); }

void ShowFrame(Image& image, int number) { HazariPlayersCountryFlag::Instance()->GetFrames(number, image); }

void ShowFlag(Image& image, int countryCode) {
  image.SetSprite(HazariPlayersCountryFlag::Instance()->GetCountryFlag(countryCode));
}

}  // namespace orlimar

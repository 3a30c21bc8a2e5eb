#include "account/profile/faces.hpp"

#include "account/profile/country_flags.hpp"
#include "account/session.hpp"
#include "base/text.hpp"
#include "platform/pictures/show_picture.hpp"

namespace orlimar {

void ShowAvatar(Image& image, int number) { HazariPlayersCountryFlag::Instance()->GetAvatarSprite(number, image); }

void ShowAvatar(Image& image, const std::string& pictureText) {
  if (const auto number = ParseInt(pictureText)) {
    ShowAvatar(image, *number);
  } else if (pictureText.empty()) {
    ShowPicture(image, std::string("art:") + kDefaultAvatar);
  } else {
    ShowPicture(image, pictureText, {.placeholder = kDefaultAvatar});
  }
}

void ShowAvatar(Image& image, int number, const std::string& address, bool cached) {
  if (number != 0 || address.empty()) return ShowAvatar(image, number);
  ShowPicture(image, address, {.placeholder = kDefaultAvatar, .cached = cached});
}

void ShowOwnAvatar(Image& image) {
  const PlayfabConstants& session = *PlayfabConstants::Instance();
  ShowAvatar(image, session.PlayerAvatarIndex(), session.PlayerAvatarURL());
}

void ShowFrame(Image& image, int number) { HazariPlayersCountryFlag::Instance()->GetFrames(number, image); }

void ShowFlag(Image& image, int countryCode) {
  image.SetSprite(HazariPlayersCountryFlag::Instance()->GetCountryFlag(countryCode));
}

}  // namespace orlimar

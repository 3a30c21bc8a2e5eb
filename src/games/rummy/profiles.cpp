/*
 * Fills a seat's name, picture and frame, either from a profile drawn for a computer player or
 * from the person's own session.
 */
#include "games/rummy/profiles.hpp"

#include "account/profile/country_flags.hpp"
#include "account/profile/faces.hpp"
#include "account/session.hpp"

namespace orlimar::rummy {

IndianRummyProfile IndianRummyProfileManager::GetProfile(Random& random) {
  // Draws again until both name and picture are new to this table. The loop ends only if the
  // generator can still yield an unused name with an unused picture. While the list is empty, the
  // first draw passes.
  while (true) {
    const IndianRummyProfile drawn = IndianRummyRandomBotProfileGenerator::Draw(random);
    const auto clashes = [&drawn](const IndianRummyProfile& other) {
      return other.name == drawn.name || other.picture == drawn.picture;
    };
    if (std::ranges::none_of(given, clashes)) return given.emplace_back(drawn);
  }
}

void IndianRummyAvatarVisual::LoadAvatarProfile(SeatView& seat, const IndianRummyProfile& profile) {
  const int frameCount = static_cast<int>(HazariPlayersCountryFlag::Instance()->FramesUrl.size());
  seat.nameText.SetText(profile.name);
  ShowAvatar(seat.picture, profile.picture);
  ShowFrame(seat.frame, seat.GetRandom().Range(0, frameCount));
}

void IndianRummyPlayerVisual::LoadPlayerProfile(SeatView& seat) {
  const PlayfabConstants& session = *PlayfabConstants::Instance();
  seat.nameText.SetText(session.PlayerName());
  ShowAvatar(seat.picture, session.PlayerAvatarIndex(), session.PlayerAvatarURL());
  ShowFrame(seat.frame, session.FrameIndex());
}

}  // namespace orlimar::rummy

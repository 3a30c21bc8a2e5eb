/*
 * Dresses a seat as the scene starts, the person's from the session and a computer's from a drawn
 * bot profile with a random frame. Both fill the same picture, frame and name.
 */
#include "games/poker/seat_avatars.hpp"

#include "account/profile/country_flags.hpp"
#include "account/profile/faces.hpp"
#include "account/session.hpp"

namespace orlimar::poker {

void PokerPlayerAvatarAndFrameVisual::Start() {
  const PlayfabConstants& session = *PlayfabConstants::Instance();
  ShowAvatar(seat.picture, session.PlayerAvatarIndex(), session.PlayerAvatarURL());
  ShowFrame(seat.frame, session.FrameIndex());
  seat.nameText.SetText(session.PlayerName());
}

void PokerAiAvatarAndFrameVisual::Start() {
  const BotProfile profile = PokerRandomBotProfileGenerator::Draw(GetRandom());
  const int frameCount = static_cast<int>(HazariPlayersCountryFlag::Instance()->FramesUrl.size());
  ShowAvatar(seat.picture, profile.picture);
  // Range leaves out its upper end, so 10 frames give 0 to 9.
  ShowFrame(seat.frame, GetRandom().Range(0, frameCount));
  seat.nameText.SetText(profile.name);
}

}  // namespace orlimar::poker

/*
 * Fills the seats of an offline table once, when it starts. The player's own seat takes its name,
 * frame and avatar from the session, and the other seats take theirs from a random draw or, at a
 * dressed table, from a profile settled beforehand. The banner comes last and is left out on a
 * first launch.
 */
#include "games/leads/offline/offline_ui_manager.hpp"

#include "account/profile/country_flags.hpp"
#include "account/profile/faces.hpp"
#include "account/session.hpp"
#include "kit/bots/bot_name_table.hpp"
#include "kit/bots/fake_player_profile.hpp"
#include "services/adverts/ad_manager.hpp"
#include "services/presence/online_status_manager.hpp"

namespace orlimar::leads {

void OfflineUiManager::Start() {
  OnlineStatusManager::Instance()->UpdateStatus(table.description.presence);
  PlayfabConstants::Instance()->PlayerCurrentActivityState = table.description.activity;
  SetPlayerProfile();
  LoadBotProfile();
  if (!table.isFirstLaunch) AdManager::Instance()->LoadAndShowBannerAd();
}

void OfflineUiManager::SetPlayerProfile() {
  const PlayfabConstants& session = *PlayfabConstants::Instance();
  SeatView& seat = *table.seats[kOwnSeat];
  seat.nameText.SetText(session.PlayerName());
  ShowFrame(seat.frame, session.FrameIndex());
  ShowAvatar(seat.picture, session.PlayerAvatarIndex(), session.PlayerAvatarURL(), true);
}

void OfflineUiManager::LoadBotProfile() {
  const int frameCount = static_cast<int>(HazariPlayersCountryFlag::Instance()->FramesUrl.size());
  for (int opponent = 0; opponent < FakePlayerProfile::kOpponentCount; ++opponent) {
    const BotProfile drawn = BotNameTable::Draw(GetRandom());
    std::string name = drawn.name;
    std::string picture = std::to_string(drawn.picture);
    // The draw above is made either way. A dressed table then replaces both name and picture, so
    // the bots match those already announced, while the frame below stays random.
    if (table.isDressed) {
      const FakePlayerProfile& announced = *FakePlayerProfile::Instance();
      name = announced.playerNameIndexs.at(opponent);
      picture = announced.playerImageIndexs.at(opponent);
    }
    // Opponent 0 goes to seat 1, opponent 1 to seat 2, and so on.
    SeatView& seat = *table.seats[opponent + 1];
    ShowFrame(seat.frame, GetRandom().Range(0, frameCount));
    ShowAvatar(seat.picture, picture);
    seat.nameText.SetText(name);
  }
}

}  // namespace orlimar::leads

/*
 * A tap on the seat's picture button opens the shared info panel with the picture, name and
 * figures the seat has at that moment, plus a callback for each action still on offer. The panel
 * calls back into GiveLikeToPlayer and AddFriend, which set the flags that decide what the next
 * tap offers. The figures are a reference into the seat's SeatProfile, so a like raises the very
 * count held there.
 */
#include "games/leads/online/seat/seat_social.hpp"

#include <limits>

#include "account/profile/player_profile.hpp"
#include "account/session.hpp"
#include "base/text.hpp"
#include "games/leads/hand/player_info_panel.hpp"
#include "kit/feedback/table_sounds.hpp"
#include "services/language/caption.hpp"
#include "services/toast/toast.hpp"

namespace orlimar::leads {
namespace {

constexpr std::size_t kShortestRobotName = 5;

// The ending alone is not enough: "ABot" has four characters and fails, "AbBot" has five and
// passes. Letter case matters too, so "Robot" is no match.
bool IsRobotName(const std::string& name) {
  return CountCharacters(name) >= kShortestRobotName && name.ends_with("Bot");
}

}  // namespace

SeatSocial::SeatSocial(Node& node, bool isLocal, OnlinePlayerVisual& visual, SeatProfile& profile)
    : Component(node), isLocal(isLocal), seat(visual.seat), statistics(profile.statistics) {
  visual.widgets.profileButton.OnClick(*this, [this] { ShowPlayerInfoPanel(); });
}

void SeatSocial::ShowPlayerInfoPanel() {
  PlayTableSound(TableSound::BUTTON_CLICK);
  // For a robot's name the tap still clicks, but no panel opens.
  if (IsRobotName(seat.nameText.Text())) return;
  const bool alreadyFriend = PlayfabPlayerProfile::Instance()->IsFriend(statistics.playfabId);
  PlayersInfoInGame::Actions actions;
  if (!isLocal && !liked) actions.like = Guard([this] { GiveLikeToPlayer(); });
  if (!isLocal && !befriended && !alreadyFriend) actions.addFriend = Guard([this] { AddFriend(); });
  PlayersInfoInGame::Instance()->ShowPlayerInfoPanel(seat.picture.GetSprite(), seat.nameText.Text(),
                                                     {.handsPlayed = statistics.playerHandPlayedCount,
                                                      .matchWins = statistics.matchWinCount,
                                                      .level = statistics.playerLevel,
                                                      .likes = statistics.playerLikeCount},
                                                     std::move(actions));
}

void SeatSocial::GiveLikeToPlayer() {
  PlayTableSound(TableSound::BUTTON_CLICK);
  // Set first and whatever follows, so one like uses up the offer even when no account id has been
  // announced. In that case only the count shown on this device goes up.
  liked = true;
  if (!statistics.playfabId.empty()) PlayfabPlayerProfile::Instance()->SetPlayerLikeCount(statistics.playfabId);
  // The count is a peer's word.
  if (statistics.playerLikeCount < std::numeric_limits<int>::max()) ++statistics.playerLikeCount;
  PlayersInfoInGame::Instance()->ShowLikes(statistics.playerLikeCount);
}

void SeatSocial::AddFriend() {
  PlayTableSound(TableSound::BUTTON_CLICK);
  befriended = true;
  if (statistics.playfabId.empty()) return;
  // The callback holds its own copy of the name, so the toast names the player who was tapped even
  // if the seat shows someone else by the time the request is answered.
  PlayfabPlayerProfile::Instance()->AddFriend(statistics.playfabId, [name = seat.nameText.Text()] {
    // As the seat shows the name: in its own letter case, and with its digits as they are in Bangla too.
    ShowToastAsWritten(Caption{"{} added as friend", "{} এখন আপনার বন্ধু"}.With(name).Text());
  });
  if (PlayfabConstants& session = *PlayfabConstants::Instance(); session.IsGuest()) session.AddedFriendAsAGuest();
}

}  // namespace orlimar::leads

/*
 * Fills one friend's row and turns a press of its button into an invitation sent through the
 * backend. A press passes the checks in OnClick, starts the cool-down and then reaches
 * SendInvitation with a server time, either the one kept from the leaderboard or one fetched on
 * the spot. The group, stake and room number come from the shared session at the moment of
 * sending, while the friend's id and coins come from the last record shown.
 */
#include "matchmaking/friends/friend_info.hpp"

#include "account/connection.hpp"
#include "account/profile/faces.hpp"
#include "base/text.hpp"
#include "kit/online/mp_config.hpp"
#include "protocol/backend/functions.hpp"
#include "services/sound/audio_manager.hpp"
#include "services/toast/toast.hpp"

namespace orlimar {
namespace {

constexpr int kCoolDownSeconds = 20;
constexpr Color kOnline = Rgb(0x00ff00);
constexpr Color kOffline = Rgb(0xff0000);

}  // namespace

FriendInfo::FriendInfo(Node& node, FriendRowView view) : Component(node), view(view) {
  WithClick(view.button).OnClick(*this, [this] { OnClick(); });
  SetOnlineStatus(StatusType::OFFLINE);
}

void FriendInfo::InitializePlayerInfoInUI(const PlayfabFnd& fnd) {
  playfabId = fnd.PlayfabID;
  totalCoin = fnd.CoinAmount;
  view.nameText.SetText(fnd.DisplayName.empty() ? Caption("Guest", "অতিথি").Text() : fnd.DisplayName);
  ShowAvatar(view.avatarImage, fnd.AvatarIndex, fnd.AvatarUrl);
}

void FriendInfo::SetPlayerInfo(const backend::LeaderboardEntry& entry, backend::UnixTime serverTime) {
  // Kept so that a press need not ask for the time; a row filled only through
  // InitializePlayerInfoInUI has none.
  ServerTime = serverTime;
  InitializePlayerInfoInUI({.PlayfabID = entry.playerId,
                            .DisplayName = entry.profile.displayName.value_or(""),
                            .AvatarUrl = entry.profile.avatarUrl,
                            .AvatarIndex = AvatarNumberOf(entry.profile).value_or(0),
                            .CoinAmount = entry.value});
}

void FriendInfo::SetOnlineStatus(StatusType statusType) {
  // Takes OFFLINE and LOBBY as the two ends of the enum, so a status added beyond LOBBY is ignored
  // until this bound moves.
  if (statusType < StatusType::OFFLINE || statusType > StatusType::LOBBY) return;
  view.activityIcon.SetTint(statusType == StatusType::OFFLINE ? kOffline : kOnline);
}

void FriendInfo::OnClick() {
  const PlayfabConstants& session = *PlayfabConstants::Instance();
  if (!session.IsAllowedToSendInvitation) return ShowToast(Caption{"Group member full", "দলে আর জায়গা নেই"});
  const MpConfig& game = Configs[session.OnlineGameType == 0 ? 0 : 1];
  if (totalCoin < game.CostOf(GameProfileSystem::Instance()->GetCurrentGameProfile())) {
    return ShowToast(Caption{"Oops!! your friend don't have enough coin", "আপনার বন্ধুর যথেষ্ট কয়েন নেই!"});
  }
  // Started before the request goes out, and not cut short if the server time cannot be had.
  StartRoutine(StartDelayTime());
  if (ServerTime) return SendInvitation(*ServerTime);
  CallBackend(
      *this, backend::GetServerTime{}, [this](backend::UnixTime now) { SendInvitation(now); },
      [] {
        ShowToast(Caption{"Internet connection problem !!!", "ইন্টারনেট সংযোগে সমস্যা!"});
      });
}

void FriendInfo::SendInvitation(backend::UnixTime requestTime) {
  const PlayfabConstants& session = *PlayfabConstants::Instance();
  Use<BackendClient>().Call(backend::InvitationRequest{.groupId = session.MyGroupID,
                                                       .friendId = playfabId,
                                                       .requestTime = backend::FormatTime(requestTime),
                                                       .coinAmount = session.TableAmount,
                                                       .onlineGameType = session.OnlineGameType,
                                                       .createGroup = "0",
                                                       .roomNumber = session.FourDigitRandomNumber},
                            [](const auto& sent) {
                              // Captures nothing, so the answer does not depend on this row still
                              // being there. The outcome is only logged.
                              if (sent)
                                return LogDebug("790 Game Invitation Send From Matchmacking scence successfully");
                              LogDebug("790 Game Invitation Failed in Matchmacking scence : {}", sent.Error().message);
                            });
}

Routine FriendInfo::StartDelayTime() {
  ShowCoolDown(true);
  for (int left = kCoolDownSeconds; left > 0; --left) {
    view.timerText.SetText(std::to_string(left));
    // With 5 seconds left the filler stands at 5 / 20 = 0.25. Without the cast, integer division
    // would give 0 for every step after the first.
    view.fillerImage.SetFill(static_cast<float>(left) / kCoolDownSeconds);
    co_await Seconds(1);
  }
  ShowCoolDown(false);
}

// Disabling the button is also what keeps a second countdown from starting over a running one.
void FriendInfo::ShowCoolDown(bool shown) {
  view.button.SetInteractable(!shown);
  view.button.label.SetActive(!shown);
  view.fillerImage.SetActive(shown);
  view.timerText.SetActive(shown);
}

}  // namespace orlimar

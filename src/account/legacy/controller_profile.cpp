/*
 * Reads and writes the player's profile, mostly by passing requests on to the profile and
 * leaderboard services. The leaderboard calls all ask for the total coins board. Changes to the
 * name and picture go straight to the backend, while SavePlayerInfo gathers several fields into
 * one delayed write. TakeProfile works the other way and brings a fetched profile into the fields
 * and the device's preferences.
 */
#include "account/legacy/controller.hpp"
#include "account/login/social_login.hpp"
#include "account/profile/leaderboard.hpp"
#include "account/profile/player_profile.hpp"
#include "base/text.hpp"
#include "platform/device/preferences.hpp"

namespace orlimar {
namespace {

constexpr double kSaveDelay = 0.5;

PlayfabPlayerProfile& Profile() { return *PlayfabPlayerProfile::Instance(); }
PlayfabLeaderboard& Boards() { return *PlayfabLeaderboard::Instance(); }

}  // namespace

void PlayfabController::UpdateDisplayName(const std::string& name) {
  // The device keeps the new name only once the backend has accepted it. PlayerName is not touched
  // here, so callers set it themselves.
  CallBackend(*this, backend::SetDisplayName{name},
              [this, name](backend::Done) { Use<Preferences>().SetString(PLAYER_NAME, name); });
}

void PlayfabController::UpdateProfilePic(const std::string& url, Action action) {
  CallBackend(*this, backend::SetAvatarUrl{url}, WithoutResult(std::move(action)));
}

void PlayfabController::SavePlayerInfo() {
  // The fields are read when the delay ends, not when the method is called, so changes made within
  // that half second are saved too.
  StageObject::After(kSaveDelay, [this] {
    backend::TextMap data{{PROFILE_PIC_INDEX, std::to_string(profilePicIndex)}};
    // An empty id or name is left out of the write instead of being sent as an empty value.
    if (!playerID.empty()) data["FB_ID"] = playerID;
    if (!PlayerName.empty()) data["Name"] = PlayerName;
    Profile().SetPlayerData(std::move(data), Guard([this] { UpdateUI.Raise(); }));
  });
}

void PlayfabController::GetPlayFabID() {
  CallBackend(*this, backend::GetAccountInfo{},
              [this](const backend::AccountInfo& info) { PlayFabID = info.playerId; });
}

void PlayfabController::GetPlayerProfile(OnResult<backend::Profile> action) {
  Profile().GetPlayerProfile(std::move(action));
}

void PlayfabController::GetFirstTimeFBLogInReward(OnResult<backend::TextMap> action) {
  Profile().GetPlayerData({kSignUpRewardKey}, std::move(action));
}

void PlayfabController::GetPlayerInfo(OnResult<backend::TextMap> action, const std::string& playfabID) {
  // No id, or the player's own, reads the stored data; other ids skip the request.
  if (playfabID.empty() || playfabID == Use<BackendClient>().PlayerId()) {
    return Profile().GetPlayerData({"FB_ID", "Name", "Email", "ID", PROFILE_PIC_INDEX}, std::move(action));
  }
  // The empty answer goes through the timer rather than straight back, so it comes by callback as
  // a real answer would.
  if (action) StageObject::After(0, [action] { action({}); });
}

void PlayfabController::GetFriend(OnResult<std::vector<backend::Profile>> action, Action errorAction) {
  Profile().GetFriend(std::move(action), std::move(errorAction));
}

void PlayfabController::GetLeaderboard(int count, OnBoard action, Action onFailed) {
  Boards().GetGlobalLeaderboard(count, std::move(action), std::move(onFailed), backend::kTotalCoins);
}

void PlayfabController::GetPlayerRank(OnBoard action, Action errorAction) {
  // Before a login neither callback runs, so a caller must not wait for one.
  if (!Use<BackendClient>().IsLoggedIn()) return LogDebug("There is no rank before a login");
  Boards().GetLeaderboardAroundPlayer(1, std::move(action), std::move(errorAction), backend::kTotalCoins);
}

void PlayfabController::GetFriendsLeaderboard(int count, OnBoard action, Action onFailed) {
  Boards().GetFriendsLeaderboard(count, std::move(action), std::move(onFailed), backend::kTotalCoins);
}

void PlayfabController::TakeProfile(const backend::Profile& profile) {
  auto& stored = Use<Preferences>();
  // With no name at the backend, the local one is sent up. Otherwise the backend's name wins and
  // replaces the local one.
  if (profile.displayName.value_or("").empty()) {
    UpdateDisplayName(PlayerName);
  } else {
    PlayerName = *profile.displayName;
    stored.SetString(PLAYER_NAME, PlayerName);
  }
  // The picture index is read from the first contact address, in the part before the bar: "4|rest"
  // gives 4. No address, or a part that is not a number, gives 0.
  profilePicIndex = profile.contactEmails.empty() ? 0 : ParseInt(Split(profile.contactEmails[0], '|')[0]).value_or(0);
  stored.SetInt(PROFILE_PIC_INDEX, profilePicIndex);
  // Raised last, so that listeners find the name and the picture index already updated.
  UpdateUI.Raise();
}

}  // namespace orlimar

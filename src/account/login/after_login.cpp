/*
 * Carries out what follows a backend login: takes over the player's id, registers for push
 * messages and rebuilds the friends, for guests and token logins alike. A token login also asks
 * for the sign-up mark and the last spin time, and the mark decides between the first-time and the
 * normal activity. A refused token leads back to the sign-in button, and a cancelled sign-in comes
 * back through SignInGivenUp. The session's player id must be set before the push registration and
 * the friends request, because both read it.
 */
#include "account/invitations/invitation_receiver.hpp"
#include "account/login/authentication.hpp"
#include "account/login/social_login.hpp"
#include "account/profile/leaderboard.hpp"
#include "account/profile/player_profile.hpp"
#include "account/session.hpp"
#include "platform/device/preferences.hpp"
#include "services/language/language_selection.hpp"
#include "services/presence/online_status_manager.hpp"

namespace orlimar {
namespace {

constexpr char kLastSpinKey[] = "LAST_SPIN_TIME";
constexpr double kSignInWait = 1.5;

// The coin amount holds only for a board of kTotalCoins, which ReUpdateFriendList asks for, since
// an entry's value is whatever the board ranks by. A profile without an avatar code gets number 0.
PlayfabFnd FriendOf(const backend::LeaderboardEntry& entry) {
  return {.PlayfabID = entry.playerId,
          .DisplayName = entry.displayName.value_or(""),
          .AvatarUrl = entry.profile.avatarUrl,
          .AvatarIndex = AvatarNumberOf(entry.profile).value_or(0),
          .CoinAmount = entry.value,
          .CountryCode = CountryOf(entry.profile)};
}

void TakeLastSpinTime(const backend::TextMap& data) {
  const auto time = data.find(kLastSpinKey);
  // A missing or empty entry leaves the session's earlier time as it is.
  if (time != data.end() && !time->second.empty()) PlayfabConstants::Instance()->LastSpinTime = time->second;
}

}  // namespace

void HazariPlayfabAuthentication::ReUpdateFriendList() {
  PlayfabLeaderboard::Instance()->GetFriendsLeaderboard(
      backend::kLongestPage, Guard([this](const backend::Leaderboard& board) { UpdateFriendList(board); }), {},
      backend::kTotalCoins);
}

void HazariPlayfabAuthentication::UpdateFriendList(const backend::Leaderboard& board) {
  PlayfabConstants& session = *PlayfabConstants::Instance();
  // The two are emptied and refilled together: the list keeps the board's order, and the info is
  // looked up by player id.
  session.MyFriendList.clear();
  session.MyFriendListInfo.clear();
  for (const backend::LeaderboardEntry& entry : board) {
    // The player's own entry must not be shown or watched as a friend.
    if (entry.playerId == session.MyPlayfabID) continue;
    session.MyFriendList.push_back(entry.playerId);
    session.MyFriendListInfo[entry.playerId] = FriendOf(entry);
  }
  OnlineStatusManager::Instance()->WatchFriends(session.MyPlayfabID, session.MyFriendList);
  OnUpdateFriends.Raise();
}

void HazariPlayfabAuthentication::SetUpPushNotification() {
  const std::string& token = GameInvitationReceiver::Instance()->FirebaseToken();
  // Gives up silently while one of the three is missing, so it can be called early and again
  // later.
  if (!Use<BackendClient>().IsLoggedIn() || PlayfabConstants::Instance()->MyPlayfabID.empty() || token.empty()) return;
  CallBackend(*this,
              backend::RegisterPush{.deviceToken = token, .message = "Push notifications registered successfully"});
}

void HazariPlayfabAuthentication::OnLogInWithCustomIDSuccess(const backend::Session& login) {
  PlayfabAuthentication::OnLogInWithCustomIDSuccess(login);
  // Here the event's listeners already find the new id, unlike after a token login.
  PlayfabConstants::Instance()->MyPlayfabID = login.playerId;
  OnLogInWithCustomIdEvent.Raise();
  SetUpPushNotification();
  // A guest may have friends too, who should see where the guest is.
  ReUpdateFriendList();
}

void HazariPlayfabAuthentication::OnLogInWithCustomIDFailed(const backend::Error& error) {
  PlayfabAuthentication::OnLogInWithCustomIDFailed(error);
  OnLogInFailedEvent.Raise();
}

void HazariPlayfabAuthentication::SignInGivenUp() {
  AbandonProfileSync();
  // The exchange clears the mark as it reads it, so one refusal leads to at most one guest login.
  // Cancelling a sign-in that no refusal caused changes nothing here.
  if (!std::exchange(tokenRefused, false) || Use<BackendClient>().IsLoggedIn()) return;
  // Otherwise a later LogInWithFacebookID without an argument would take the refused token from
  // the session again.
  PlayfabConstants::Instance()->ForgetFacebookToken();
  LogInWithCustomID();
}

void HazariPlayfabAuthentication::OnLogInWithFacebookSuccess(const backend::Session& login) {
  PlayfabAuthentication::OnLogInWithFacebookSuccess(login);
  tokenRefused = false;
  OnLogInWithFacebookIdEvent.Raise();
  // With this key present, the next start does not count as a first run.
  constexpr const char* kLanguageKey = LanguageSelectionScript::currentSelectedLanguageSavingKey;
  // Storing the value just read creates the key without changing a language already chosen.
  Use<Preferences>().SetInt(kLanguageKey, Use<Preferences>().GetInt(kLanguageKey));
  PlayfabPlayerProfile::Instance()->GetPlayerData({kSignUpRewardKey}, PlayerSignInInfo);
  PlayfabPlayerProfile::Instance()->GetPlayerReadOnlyData({kLastSpinKey}, TakeLastSpinTime);
  PlayfabConstants::Instance()->MyPlayfabID = login.playerId;
  SetUpPushNotification();
  ReUpdateFriendList();
}

void HazariPlayfabAuthentication::OnLogInWithFacebookFailed(const backend::Error& error) {
  OnLogInFailedEvent.Raise();
  AbandonProfileSync();
  if (error.code != backend::ErrorCode::kInvalidSocialToken) {
    // The guest's session would keep the login from being tried again, though the player now counts as signed in.
    Use<BackendClient>().ForgetCredentials();
    return PlayfabAuthentication::OnLogInWithFacebookFailed(error);
  }
  // The base handler is not called on this path, so its retry flag stays off and Update does not
  // send the refused token over and over while the player signs in.
  tokenRefused = true;
  StartRoutine(WaitForFaceBookInstanceLoad());
}

void HazariPlayfabAuthentication::PlayerSignInInfo(const backend::TextMap& data) {
  FacebookLogInByButton& signIn = *FacebookLogInByButton::Instance();
  // Only the key's presence counts, not its value. FirstTimeLogInActivity writes the key, so the
  // next login of the account takes the normal way.
  data.contains(kSignUpRewardKey) ? signIn.NormalLogInActivity() : signIn.FirstTimeLogInActivity();
}

Routine HazariPlayfabAuthentication::WaitForFaceBookInstanceLoad() {
  // Waits once, for 1.5 seconds, if the button does not exist yet, then looks again. If there is
  // still none, no sign-in is opened.
  if (!FacebookLogInByButton::Instance()) co_await Seconds(kSignInWait);
  if (const auto signIn = FacebookLogInByButton::Instance()) signIn->FaceBookLogInByButtonFunc();
}

}  // namespace orlimar

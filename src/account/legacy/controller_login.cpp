/*
 * Takes the player through signing in and ties the social account to the game account.
 * FaceBookLogIn obtains a token and tries to link it; if that fails, the token is used to log in
 * to the other account instead. Both routes end in After and ReadSocialData, which call each other
 * and are held to one run each by the flags in round. LogInWithCustomID is the separate route by
 * device id and does not use round.
 */
#include "account/coins/coin_system.hpp"
#include "account/legacy/controller.hpp"
#include "account/login/social_login.hpp"
#include "account/profile/player_profile.hpp"
#include "account/session.hpp"
#include "base/text.hpp"
#include "platform/backend/sign_in_client.hpp"
#include "platform/device/device_identity.hpp"
#include "platform/device/preferences.hpp"
#include "platform/telemetry/telemetry.hpp"
#include "services/language/language_selection.hpp"
#include "services/toast/toast.hpp"

namespace orlimar {
namespace {

constexpr char kNameTakenKey[] = "UpdatedDisplayNameFromFBBefore";
constexpr double kLoginAfterFailedLink = 1.2;
constexpr double kSignInAfterStart = 2;

void TellOfFailedLogin() { ShowToast("Login failed", "LOGINFAILED"); }

void ForgetAllButLanguage(Preferences& stored) {
  constexpr const char* kKey = LanguageSelectionScript::currentSelectedLanguageSavingKey;
  // Read before everything is deleted and written back afterwards; in the other order the player's
  // language would be lost.
  const int language = stored.GetInt(kKey);
  stored.DeleteAll();
  stored.SetInt(kKey, language);
}

}  // namespace

void PlayfabController::FaceBookLogIn() {
  if (!Use<BackendClient>().IsOnline()) return ShowToast("No internet available", "NOINTERNETAVAILABLE");
  Use<Telemetry>().ActivateApp();
  auto& signIn = Use<SignInClient>();
  if (signIn.IsLoggedIn()) return LinkAccount();
  // The callback also runs when no login came of it, so the state is asked again before linking.
  signIn.LogIn(Guard([this, &signIn] { signIn.IsLoggedIn() ? LinkAccount() : TellOfFailedLogin(); }));
}

void PlayfabController::LogInWithFacebookID(const std::string& token, bool fromStart) {
  // A fresh round lets After and ReadSocialData run once more.
  round = {};
  const auto loggedIn = [this, token, fromStart](const backend::Session&) { LoggedInWithToken(token, fromStart); };
  CallBackend(*this, backend::LoginWithSocialToken{.token = token, .create = false}, loggedIn, [this] {
    LoginFailed();
    // The exchange leaves the flag false, so only the first failure shows the toast.
    if (std::exchange(showFailedToLogin, false)) TellOfFailedLogin();
  });
}

void PlayfabController::LogInWithCustomID() {
  const auto loggedIn = [this](const backend::Session&) {
    RetryLogin = false;
    GetPlayFabID();
    GetAllVirtualCurrency();
    OnLoggedInEvent.Raise();
    isLoggedIn = true;
    GetPlayerProfile(Guard([this](const backend::Profile& profile) { TakeProfile(profile); }));
  };
  CallBackend(*this, backend::LoginWithCustomId{Use<DeviceIdentity>().deviceId}, loggedIn, [this] { LoginFailed(); });
}

void PlayfabController::LinkAccount() {
  round = {};
  fb_token = Use<SignInClient>().AccessToken();
  CallBackend(
      *this, backend::LinkSocialAccount{fb_token}, [this](backend::Done) { Linked(); }, [this] { LinkFailed(); });
}

void PlayfabController::Linked() {
  PaySignUpBonus(false);
  ShowToast("Login successful", "LOGINSUCCESSFUL");
  PlayfabConstants::Instance()->SetFacebookToken(fb_token);
  ReadSocialData();
  CallBackend(*this, backend::UnlinkCustomId{});
  GetAllVirtualCurrency();
}

void PlayfabController::LinkFailed() {
  // Tells LoggedInWithToken that the coming login changes accounts, so the old account's stored
  // data has to go.
  firstTimeFBLoggedIn = true;
  Use<BackendClient>().ForgetCredentials();
  // The class has an After of its own that hides the timer of the same name, hence the qualified
  // call.
  StageObject::After(kLoginAfterFailedLink, [this] { LogInWithFacebookID(fb_token, false); });
}

void PlayfabController::LoggedInWithToken(const std::string& token, bool fromStart) {
  fb_token = token;
  // At the start of the app the exchange is skipped, so the flag keeps its value. After a failed
  // link it yields true once and is cleared.
  const bool otherAccount = !fromStart && std::exchange(firstTimeFBLoggedIn, false);
  if (otherAccount) ForgetAllButLanguage(Use<Preferences>());
  PlayfabConstants::Instance()->SetFacebookToken(token);
  if (fromStart) {
    // Two seconds later the sign-in begins, and linking then opens a new round.
    StageObject::After(kSignInAfterStart, [this] { FaceBookLogIn(); });
  } else if (otherAccount) {
    CheckTitleAccount();
  } else {
    After();
  }
}

void PlayfabController::LoginFailed() {
  RetryLogin = true;
  OnLoggedInFailedEvent.Raise();
}

void PlayfabController::CheckTitleAccount() {
  CallBackend(*this, backend::GetAccountInfo{}, [this](const backend::AccountInfo& info) {
    // Equal creation times end the round with no bonus. Otherwise the stored reward mark decides:
    // if present, the round ends; if absent, the bonus is paid.
    if (info.created == info.titleAccountCreated) return After();
    GetFirstTimeFBLogInReward(Guard([this](const backend::TextMap& data) {
      if (data.contains(kSignUpRewardKey)) return After();
      PaySignUpBonus(true);
      ReadSocialData();
    }));
  });
}

void PlayfabController::PaySignUpBonus(bool fromGamePlay) {
  CoinSystem::Instance()->AddCoins(kSignUpBonus, fromGamePlay);
  // This mark is what CheckTitleAccount looks for, and it prevents a second payment.
  PlayfabPlayerProfile::Instance()->SetPlayerData({{kSignUpRewardKey, "1"}});
}

void PlayfabController::After() {
  // Stops the two methods from calling each other forever. After starts ReadSocialData, whose
  // answer calls After again, and that second call returns here. Coming from Linked,
  // ReadSocialData runs first and is the one turned back.
  if (std::exchange(round.ended, true)) return;
  GetPlayFabID();
  CallBackend(*this, backend::UnlinkCustomId{});
  GetAllVirtualCurrency();
  PlayfabConstants::Instance()->SetFacebookToken(fb_token);
  if (std::exchange(showProfileUpdate, false)) ShowToast("Profile updated", "PROFILEUPDATE");
  ReadSocialData();
  OnLoggedInEvent.Raise();
  isLoggedIn = true;
  RetryLogin = false;
}

void PlayfabController::ReadSocialData() {
  if (std::exchange(round.socialDataRead, true)) return;
  Use<SignInClient>().QueryProfile(Guard([this](const Outcome<backend::SignInProfile>& profile) {
    if (profile) TakeSocialData(*profile);
  }));
}

void PlayfabController::TakeSocialData(const backend::SignInProfile& profile) {
  auto& stored = Use<Preferences>();
  // The social name is taken once per stored profile, so a name chosen later is kept. Switching
  // accounts wipes the key, and the name is then taken anew.
  if (!stored.HasKey(kNameTakenKey) && !profile.name.empty()) {
    PlayerName = FirstCharacters(profile.name, backend::kLongestName);
    stored.SetString(PLAYER_NAME, PlayerName);
    UpdateDisplayName(PlayerName);
    stored.SetInt(kNameTakenKey, 1);
  }
  playerID = profile.id;
  After();
  // Set before saving, since SavePlayerInfo reads the index and the ids when its delay ends.
  profilePicIndex = 0;
  SavePlayerInfo();
  OnFaceBookLogIn.Raise();
}

}  // namespace orlimar

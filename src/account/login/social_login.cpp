/*
 * Takes the player from the sign-in client to a backend login: token first, then profile, then
 * LogInWithFacebookID. The login's outcome comes back through HazariPlayfabAuthentication, which
 * calls the first-time or the normal activity. Both of these end by raising
 * OnLogInWithFaceBookEvent.
 */
#include "account/login/social_login.hpp"

#include "account/coins/coin_system.hpp"
#include "account/login/authentication.hpp"
#include "account/profile/player_profile.hpp"
#include "account/session.hpp"
#include "platform/backend/sign_in_client.hpp"
#include "platform/telemetry/telemetry.hpp"

namespace orlimar {
namespace {

constexpr char kIdKey[] = "FB ID";
constexpr char kNameKey[] = "FB Name";

HazariPlayfabAuthentication& Login() { return *HazariPlayfabAuthentication::Instance(); }

}  // namespace

void FacebookLogIn::FaceBookLogInByButtonFunc() {
  const auto& signIn = Use<SignInClient>();
  if (signIn.IsLoggedIn()) return OnFacebookLoggedIn();
  // While a sign-in is already requested, another press does nothing.
  if (!signIn.IsRequested()) OnFacebookInitialized();
}

void FacebookLogIn::OnFacebookInitialized() {
  Login().ProfileSyncStartSoon();
  Use<Telemetry>().ActivateApp();
  Use<SignInClient>().LogIn(Guard([this] { OnFacebookLoggedIn(); }));
}

void FacebookLogIn::OnFacebookLoggedIn() {
  const auto& signIn = Use<SignInClient>();
  // The client's callback does not say how the sign-in ended, so the login state tells a cancelled
  // one apart.
  if (!signIn.IsLoggedIn()) return Login().SignInGivenUp();
  fbToken = signIn.AccessToken();
  ReadFBData();
}

void FacebookLogIn::ReadFBData() {
  Use<SignInClient>().QueryProfile(Guard([this](const auto& profile) { FacebookData(profile); }));
}

void FacebookLogIn::FacebookData(const Outcome<backend::SignInProfile>& profile) {
  if (!profile) return Login().AbandonProfileSync();
  fbId = profile->id;
  fbName = profile->name;
  // Must come before the login, which is called without a token and reads the stored one.
  PlayfabConstants::Instance()->SetFacebookToken(fbToken);
  Login().LogInWithFacebookID();
}

void FacebookLogInByButton::FacebookData(const Outcome<backend::SignInProfile>& profile) {
  FacebookLogIn::FacebookData(profile);
  // With a profile the base has already started the login. Without one the token still serves: a
  // player who is no guest logs in with it, and a guest with a session links it to the present
  // account.
  if (profile) return;
  if (!PlayfabConstants::Instance()->IsGuest()) {
    Login().LogInWithFacebookID(fbToken);
  } else if (IsLoggedInAndOnline(*this)) {
    LinkToPresentAccount();
  }
}

void FacebookLogInByButton::LinkToPresentAccount() {
  CallBackend(
      *this, backend::LinkSocialAccount{fbToken}, [this](backend::Done) { FirstTimeLogInActivity(); },
      [this] {
        // The link failed, so the guest's session is dropped and the token logs in to an account
        // of its own.
        Use<BackendClient>().ForgetCredentials();
        Login().LogInWithFacebookID(fbToken);
      });
}

void FacebookLogInByButton::FirstTimeLogInActivity() {
  const std::string& player = Use<BackendClient>().PlayerId();
  // The exchange returns the previous player: the first call for "P1" finds an empty text and goes
  // on, a second finds "P1" and takes the normal way, so the bonus is not paid twice.
  if (std::exchange(signedUpPlayer, player) == player) return NormalLogInActivity();

  PlayfabConstants::Instance()->SetFacebookToken(fbToken);
  PlayfabPlayerProfile& profile = *PlayfabPlayerProfile::Instance();
  profile.SetPlayerName(fbName);

  backend::TextMap data{{kSignUpRewardKey, "1"}};
  // Both can be empty when the profile could not be read, and are then left out.
  if (!fbId.empty()) data[kIdKey] = fbId;
  if (!fbName.empty()) data[kNameKey] = fbName;
  const Action payBonus = Guard([this] {
    CoinSystem::Instance()->AddCoins(kSignUpBonus, false);
    OnLogInWithFaceBookEvent.Raise();
  });
  // The bonus waits for the mark to be written. After a failed write nothing is paid, and clearing
  // the player lets a later login try the whole step again.
  const Action leaveForNextLogin = Guard([this] {
    signedUpPlayer.clear();
    OnLogInWithFaceBookEvent.Raise();
  });
  profile.SetPlayerData(std::move(data), payBonus, leaveForNextLogin);
  Login().UnlinkCustomID();
}

void FacebookLogInByButton::NormalLogInActivity() {
  PlayfabPlayerProfile::Instance()->GetPlayerData(
      {kIdKey}, Guard([this](const backend::TextMap& data) { NormalLogInActivitySubFunction(data); }));
}

void FacebookLogInByButton::NormalLogInActivitySubFunction(const backend::TextMap& data) {
  // The token is stored only if the account's saved id matches this sign-in. The event is raised
  // either way.
  if (const auto id = data.find(kIdKey); id != data.end() && id->second == fbId) {
    PlayfabConstants::Instance()->SetFacebookToken(fbToken);
  }
  OnLogInWithFaceBookEvent.Raise();
}

}  // namespace orlimar

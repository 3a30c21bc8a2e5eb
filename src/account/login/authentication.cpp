/*
 * Starts the first login a second after the component starts, and repeats it from Update while the
 * device is online without a session. LogInToPlayfab chooses between guest and token, and the base
 * outcome handlers allow the next try.
 */
#include "account/login/authentication.hpp"

#include "account/session.hpp"
#include "platform/device/device_identity.hpp"

namespace orlimar {
namespace {

constexpr double kFirstLoginDelay = 1;
constexpr double kSyncAnimationDelay = 1;

}  // namespace

void PlayfabAuthentication::LogInToPlayfab() {
  if (PlayfabConstants::Instance()->IsGuest()) {
    LogInWithCustomID();
  } else {
    LogInWithFacebookID();
  }
}

void PlayfabAuthentication::LogInWithCustomID() {
  // Off while the request is under way, or Update would start another login on its next run. The
  // base handlers turn it on after success too, so a session lost later is replaced.
  retryToLogIn = false;
  const backend::LoginWithCustomId request{Use<DeviceIdentity>().deviceId};
  Use<BackendClient>().Call(request, Guard([this](const Outcome<backend::Session>& login) {
                              login ? OnLogInWithCustomIDSuccess(*login) : OnLogInWithCustomIDFailed(login.Error());
                            }));
}

void PlayfabAuthentication::LogInWithFacebookID(std::string token) {
  retryToLogIn = false;
  // A token passed in wins over the stored one.
  if (token.empty()) token = PlayfabConstants::Instance()->FacebookToken();
  if (token.empty()) return LogInWithCustomID();
  const backend::LoginWithSocialToken request{std::move(token)};
  Use<BackendClient>().Call(request, Guard([this](const Outcome<backend::Session>& login) {
                              login ? OnLogInWithFacebookSuccess(*login) : OnLogInWithFacebookFailed(login.Error());
                            }));
  ProfileSyncStartSoon();
}

void PlayfabAuthentication::UnlinkCustomID(Action onUnlinkSucess, Action onUnlinkFailed) {
  Use<BackendClient>().Call(backend::UnlinkCustomId{}, Guard([onUnlinkSucess, onUnlinkFailed](const auto& outcome) {
                              // An empty action is skipped, so callers may pass neither.
                              if (const Action& told = outcome ? onUnlinkSucess : onUnlinkFailed) told();
                              LogDebug("{} Unlink custom ID", outcome ? "Successfully" : "Failed to");
                            }));
}

void PlayfabAuthentication::ProfileSyncStartSoon() {
  // A second login within the delay does not announce itself twice.
  if (!profileSyncStarted.HasListeners() || syncAnnouncement.IsRunning()) return;
  syncAnnouncement = After(kSyncAnimationDelay, [this] { ProfileSyncStart(); });
}

void PlayfabAuthentication::AbandonProfileSync() {
  // Stopped before the signal, or the animation could start after it was told to end.
  syncAnnouncement.Stop();
  profileSyncAbandoned.Raise();
}

void PlayfabAuthentication::Start() {
  After(kFirstLoginDelay, [this] { LogInToPlayfab(); });
}

void PlayfabAuthentication::Update() {
  const auto& client = Use<BackendClient>();
  if (retryToLogIn && client.IsOnline() && !client.IsLoggedIn()) LogInToPlayfab();
}

}  // namespace orlimar

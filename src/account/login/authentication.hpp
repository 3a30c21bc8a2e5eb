#pragma once

#include "account/connection.hpp"
#include "engine/component.hpp"

namespace orlimar {

// Logs in to the backend, with the stored sign-in or else as this device's guest, and tries again until it has.
class PlayfabAuthentication : public Component {
 public:
  using Component::Component;

  virtual void LogInToPlayfab();
  virtual void LogInWithCustomID();
  // Without a token it takes the stored one, and without that it logs in as the guest.
  virtual void LogInWithFacebookID(std::string token = {});
  void LogInWithFacebookAfterLogInFB() { LogInWithFacebookID(); }
  void UnlinkCustomID(Action onUnlinkSucess = {}, Action onUnlinkFailed = {});

  void ProfileSyncStart() { profileSyncStarted.Raise(); }
  // Raises `profileSyncStarted` in a second, if anyone listens now.
  void ProfileSyncStartSoon();
  void AbandonProfileSync();

  // For the lobby's waiting animation: a sign-in is under way, or has been given up.
  Signal<> profileSyncStarted;
  Signal<> profileSyncAbandoned;

 protected:
  virtual void OnLogInWithCustomIDSuccess(const backend::Session&) { retryToLogIn = true; }
  virtual void OnLogInWithCustomIDFailed(const backend::Error&) { retryToLogIn = true; }
  virtual void OnLogInWithFacebookSuccess(const backend::Session&) { retryToLogIn = true; }
  virtual void OnLogInWithFacebookFailed(const backend::Error&) { retryToLogIn = true; }

 private:
  void Start() override;
  void Update() override;

  bool retryToLogIn = false;
  RoutineHandle syncAnnouncement;
};

// The app's login, with what follows one: the session's id, push messages, the sign-up check and the friends.
class HazariPlayfabAuthentication : public Singleton<HazariPlayfabAuthentication, PlayfabAuthentication> {
 public:
  explicit HazariPlayfabAuthentication(Node& node) : Singleton(node) {}

  void ReUpdateFriendList();
  void UpdateFriendList(const backend::Leaderboard& board);
  // Once there are both a login and a push token.
  void SetUpPushNotification();
  // The sign-in has been cancelled. If it was asked for because the server refused the stored token, the app logs in
  // as this device's guest, as on a first start.
  void SignInGivenUp();

  Signal<> OnLogInWithCustomIdEvent;
  // Its listeners still see the previous player's id.
  Signal<> OnLogInWithFacebookIdEvent;
  Signal<> OnLogInFailedEvent;
  // The session's friends have been rebuilt.
  Signal<> OnUpdateFriends;

 private:
  void OnLogInWithCustomIDSuccess(const backend::Session& login) override;
  void OnLogInWithCustomIDFailed(const backend::Error& error) override;
  void OnLogInWithFacebookSuccess(const backend::Session& login) override;
  void OnLogInWithFacebookFailed(const backend::Error& error) override;
  static void PlayerSignInInfo(const backend::TextMap& data);
  Routine WaitForFaceBookInstanceLoad();

  bool tokenRefused = false;
};

}  // namespace orlimar

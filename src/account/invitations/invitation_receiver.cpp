/*
 * Takes in push tokens and messages and decides which invitations reach the player. A message
 * waits in a routine until someone is logged in; GetData then reads it and hands a valid one to
 * the pop-up.
 */
#include "account/invitations/invitation_receiver.hpp"

#include "account/invitations/invitation_pop_up.hpp"
#include "account/login/authentication.hpp"
#include "platform/backend/push_client.hpp"

namespace orlimar {

void GameInvitationReceiver::OnTokenReceived(const std::string& token) {
  // Stored first, because SetUpPushNotification is given no token and FirebaseToken() must already
  // return the new one.
  pushToken = token;
  HazariPlayfabAuthentication::Instance()->SetUpPushNotification();
}

void GameInvitationReceiver::GetData(const backend::TextMap& message) {
  const auto invitation = ReadInvitation(message);
  // The flag is read after the wait for the login, so a held message is judged by the state at
  // that moment.
  if (!CheckForInvitation || !invitation) return;
  popUp.SetGameInvitationInfo(*invitation);
  // Keeps the next invitation from replacing the one on screen. The pop-up sets the flag again on
  // Ignore, or some time after Accept.
  CheckForInvitation = false;
}

void GameInvitationReceiver::Start() {
  auto& push = Use<PushClient>();
  push.OnToken(*this, [this](const std::string& token) { OnTokenReceived(token); });
  push.OnMessage(*this, [this](const backend::TextMap& message) { OnMessageReceived(message); });
}

// Taken by value because the routine outlives the call that started it; a reference could dangle
// after the wait.
Routine GameInvitationReceiver::ShowOnceLoggedIn(backend::TextMap message) {
  co_await Until([this] { return Use<BackendClient>().IsLoggedIn(); });
  GetData(message);
}

void PlayfabFriendsPlayReuest::Update() {
  countdown -= DeltaTime();
  // While logged out the countdown runs on below 0, so it starts over in the first frame after a
  // login.
  if (countdown <= 0 && Use<BackendClient>().IsLoggedIn()) countdown = kInterval;
}

}  // namespace orlimar

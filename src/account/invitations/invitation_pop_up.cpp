/*
 * Runs the dialog that offers a friend's table. SetGameInvitationInfo fills and opens it, and
 * SetSenderInfo adds the sender's name and face when the profile arrives. Accept checks the coins
 * and tells the server, whose answer leads to Join and on to the table; Ignore resets the
 * invitation there. Both also switch the receiver's CheckForInvitation, which decides whether
 * further invitations get through.
 */
#include "account/invitations/invitation_pop_up.hpp"

#include "account/back_key.hpp"
#include "account/coins/coin_system.hpp"
#include "account/invitations/invitation_receiver.hpp"
#include "account/invitations/table_entry.hpp"
#include "account/profile/faces.hpp"
#include "account/profile/player_profile.hpp"
#include "account/session.hpp"
#include "services/toast/toast.hpp"

namespace orlimar {
namespace {

constexpr double kQuietAfterAccepting = 2;

void ListenForInvitations(bool listen) { GameInvitationReceiver::Instance()->CheckForInvitation = listen; }

}  // namespace

GameInvitationUI::GameInvitationUI(Node& node) : Component(node), view(BuildInvitationView(node)) {
  view.AcceptButton.OnClick(*this, [this] { Accept(); });
  view.IgnoreButton.OnClick(*this, [this] { Ignore(); });
  view.CloseButton.OnClick(*this, [this] { Ignore(); });
  // The back key therefore counts as ignoring the invitation and resets it on the server too.
  PressOnBackKey(view.dialog, view.CloseButton);
}

void GameInvitationUI::SetGameInvitationInfo(const Invitation& invitation) {
  shown = invitation;
  // A neutral name and face come first, or the previous sender would stay visible while the
  // profile is read, or for good if that fails.
  SetCaption(view.InvitationSender, Caption{"A friend", "একজন বন্ধু"});
  ShowAvatar(view.InvitationSendersAvatar, std::string());
  SetCaption(view.TableAmount, Caption{"{} TABLE", "{} কয়েনের টেবিল"}.With(shown.table.cost));
  SetCaption(view.GameType, shown.table.gameType == 0 ? Caption{"Hazari Multiplayer On", "হাজারি মাল্টিপ্লেয়ার"}
                                                      : Caption{"Nine Card Multiplayer On", "নাইন কার্ড মাল্টিপ্লেয়ার"});
  // Accept disables the button and does not enable it again, so each new invitation has to.
  view.AcceptButton.SetInteractable(true);
  view.dialog.Open();
  if (shown.senderId.empty()) return;
  PlayfabPlayerProfile::Instance()->GetPlayerProfile(
      Guard([this](const backend::Profile& profile) { SetSenderInfo(profile); }), {}, shown.senderId);
}

void GameInvitationUI::SetSenderInfo(const backend::Profile& profile) {
  // Another invitation may have been shown while this profile was being read, and a late answer
  // must not put the wrong sender on it.
  if (profile.playerId != shown.senderId) return;
  if (const std::string name = profile.displayName.value_or(""); !name.empty()) {
    // The caption set earlier follows the language; left so, a change of language could write "A
    // friend" over the real name.
    StopFollowingLanguage(view.InvitationSender);
    view.InvitationSender.SetText(name);
  }
  ShowAvatar(view.InvitationSendersAvatar, profile);
}

void GameInvitationUI::Accept() {
  // Checked before anything changes: with 100 coins and a table of 200, the dialog stays open and
  // can still be ignored.
  if (!CoinSystem::Instance()->HasEnoughBalance(shown.table.cost)) {
    return ShowToast(Caption{"Not Enough Coin!!!", "যথেষ্ট কয়েন নেই!"}.Text());
  }
  ListenForInvitations(false);
  // Started before the connection is tested, so listening can resume after 2 seconds even when no
  // acceptance was sent.
  After(kQuietAfterAccepting, [this] { WaitForSomeTime(); });
  if (!IsLoggedInAndOnline(*this)) return;
  // Keeps a second click from sending the acceptance again while the first is unanswered.
  view.AcceptButton.SetInteractable(false);
  // Captures a copy, because `shown` may hold another invitation by the time the answer arrives.
  CallBackend(
      *this, backend::AcceptInvitation{shown.groupId}, [this, accepted = shown](backend::Done) { Join(accepted); },
      [this] {
        LogDebug("AC 4 fail but working");
        view.dialog.Close();
      });
}

void GameInvitationUI::Join(const Invitation& accepted) {
  PlayfabConstants& session = *PlayfabConstants::Instance();
  // The group and room are in the session before the table is entered, so whatever that step
  // starts can read them there.
  session.MyGroupID = accepted.groupId;
  session.FourDigitRandomNumber = accepted.roomNumber;
  EnterFriendsTable(accepted.table);
  view.dialog.Close();
}

void GameInvitationUI::Ignore() {
  ListenForInvitations(true);
  // Sent without callbacks: the dialog closes whatever becomes of the call.
  CallBackend(*this, backend::ResetInvitation{});
  view.dialog.Close();
}

void GameInvitationUI::WaitForSomeTime() {
  // By now the player may have left the lobby for a table; the flag then stays off until other
  // code sets it.
  if (PlayfabConstants::Instance()->PlayerCurrentActivityState == activity::kLobby) ListenForInvitations(true);
}

}  // namespace orlimar

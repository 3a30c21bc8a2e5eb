#pragma once

#include "account/invitations/invitation.hpp"
#include "engine/ui/dialog.hpp"

namespace orlimar {

struct InvitationView {
  Dialog& dialog;
  Image& InvitationSendersAvatar;
  Label& InvitationSender;
  Label& GameType;
  Label& TableAmount;
  Button& IgnoreButton;
  Button& AcceptButton;
  Button& CloseButton;
};

InvitationView BuildInvitationView(Node& parent);

// Asks whether to join a friend's table. It can come up over any scene.
class GameInvitationUI : public Component {
 public:
  // Builds its dialog under the node.
  explicit GameInvitationUI(Node& node);

  // Shows the invitation, and its sender once that profile has been read.
  void SetGameInvitationInfo(const Invitation& invitation);

 private:
  void SetSenderInfo(const backend::Profile& profile);
  void Accept();
  void Join(const Invitation& accepted);
  void Ignore();
  void WaitForSomeTime();

  InvitationView view;
  Invitation shown;
};

}  // namespace orlimar

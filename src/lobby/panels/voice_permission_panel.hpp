#pragma once

#include "lobby/panels/sliding_dialog.hpp"
#include "platform/device/device.hpp"

namespace orlimar {

// Asks for the microphone before the player meets voice chat at a table.
class VoicePermissionPanel : public Component {
 public:
  explicit VoicePermissionPanel(Node& root);

  // Opens it in a second, unless the microphone has been granted or refused for good.
  void OfferSoon();
  void ShowVoicePermissionPanel() { dialog.SlideIn(); }
  void HideVoicePermissionPanel();
  void OnAllowButtonClicked();
  void OnDenyButtonClicked() { HideVoicePermissionPanel(); }

 private:
  void OnAnswer(PermissionAnswer answer);

  SlidingDialog& dialog;
};

}  // namespace orlimar

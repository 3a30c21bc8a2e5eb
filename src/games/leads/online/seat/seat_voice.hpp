#pragma once

#include "games/leads/online/seat/player_visual.hpp"
#include "games/leads/online/seat/seat_description.hpp"

namespace orlimar::leads {

// A seat's part in the voice chat: it shows when its player speaks, and its button mutes them on this device. The local
// seat also joins the room's channel. The table's VoiceManager logs out as the scene ends, however far that has come.
class SeatVoice : public Component {
 public:
  SeatVoice(Node& node, SeatBinding binding, OnlinePlayerVisual& visual);

  // For the local seat. Without the microphone permission the table goes on in silence.
  void LoginWithPermission();

 private:
  Routine Login();
  void OnUserLoggedIn();
  void JoinChannel();
  void OnSpeechDetected(const std::string& displayName, double energy);
  void ToggleMute();
  void ApplyMute();
  std::string DisplayName() const;

  const SeatBinding binding;
  OnlinePlayerVisual& visual;
  std::string vxName;
  bool isVxLoggedIn = false;
  bool speakerSilent = false;
};

}  // namespace orlimar::leads

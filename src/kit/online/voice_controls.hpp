#pragma once

#include "engine/ui/widgets.hpp"

namespace orlimar {

// The microphone and speaker buttons, side by side in 116 x 52, with the hint to talk above them. It is built hidden.
class VoiceControls : public Node {
 public:
  VoiceControls(Node& parent, std::string name);

  void ShowMicrophone(bool on);
  void ShowSpeaker(bool on);
  // The glow round the microphone pulses until StopHint; after that, once for each call.
  void PulseHint();
  void StopHint();

 private:
  Routine Pulse();

  Node& GlowFade;
  Plate& GlowCircle1;
  Plate& GlowCircle2;
  Plate& TapHereToTalkText;
  RoutineHandle pulse;
  bool DoLoopTween = true;

 public:
  Button& MicrophoneToggleButton;
  Button& SpeakerToggleButton;
};

}  // namespace orlimar

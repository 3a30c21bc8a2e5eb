#pragma once

#include "games/leads/hand/seat_widgets.hpp"

namespace orlimar::leads {

// What a seat of an online table shows of its player: the state during a deal, the flag, the frame and the voice.
class OnlinePlayerVisual : public Component {
 public:
  OnlinePlayerVisual(Node& node, SeatView& seat);

  void OnStartOfARound();
  void OnPlayerReady();
  void OnStartOfPlayCards() { widgets.SetShining(false); }
  // The text alone, without sparks or shine.
  void ShowState(bool ready);

  void ShowCountry(int countryCode);
  // The first frame that exists stays for good.
  void KeepFrame(int frameIndex);

  void ShowSpeaking(bool speaking);
  // Also ends the speaking.
  void ShowMuted(bool muted);

  SeatView& seat;
  SeatWidgets& widgets;

 private:
  Routine PulseVoice();
  void StopPulse();

  Plate& AudioEnergyVisualizer;
  Image& PlayerFlag;
  int PlayerBorderIndex = -1;
  RoutineHandle lastVoiceCoroutine;
};

using HazariPlayerVisual = OnlinePlayerVisual;
using NinecardPlayerVisual = OnlinePlayerVisual;

}  // namespace orlimar::leads

#pragma once

#include <optional>

#include "base/clock.hpp"
#include "kit/online/voice_controls.hpp"
#include "platform/voice/voice_client.hpp"
#include "services/analytics/analytics_manager.hpp"
#include "services/profiles/game_profiles.hpp"

namespace orlimar {

enum class ChatCapability { TextOnly, AudioOnly, TextAndAudio };

struct VoiceEventName {
  static constexpr char VOICE_ON[] = "voice_on";
  static constexpr char VOICE_OFF[] = "voice_off";
  static constexpr char VOICE_CONNECTED[] = "voice_connected_time";
};

// The voice chat of an online table: Login, then JoinChannel with the room's name once OnUserLoggedInEvent has come.
// The buttons appear when the player is in the channel, with the microphone muted. It logs out when it is destroyed.
class VoiceManager : public Singleton<VoiceManager> {
 public:
  using Text = const std::string&;

  // `game` is the table's, and names the match in the analytics events.
  VoiceManager(Node& node, GameType game, VoiceControls& controls);

  // Returns the new account's name at once, by which the other seats can mute this one.
  std::string Login(Text displayName);
  void Logout();
  VoiceLoginState LoginState() const { return client.LoginState(); }

  // Everyone in a channel is heard alike, wherever they sit.
  void JoinChannel(Text channelName, ChatCapability chatCapability = ChatCapability::AudioOnly,
                   bool switchTransmission = true);
  void DisconnectAllChannels() { client.LeaveChannel(); }

  // Flips whether this device hears that account.
  void MuteOtherUser(Text username);
  // Talking turns the speaker on too, and the speaker's button takes the microphone along both ways.
  void LocalToggleMuteSelf();
  void LocalToggleSpeaker();
  void TurnOnSpeaker() { SetSpeakerOn(true); }
  void TurnOffSpeaker() { SetSpeakerOn(false); }

  // Whole seconds since the player joined the channel; 0 before.
  int SessionTime() const;

  Signal<> OnUserLoggedInEvent;
  Signal<> OnUserLoggedOutEvent;
  // With the account's name and the channel.
  Signal<Text, Text, const VoiceParticipant&> OnParticipantAddedEvent;
  Signal<Text, Text, const VoiceParticipant&> OnParticipantRemovedEvent;
  // With the display name and the channel.
  Signal<Text, Text, bool> OnSpeechDetectedEvent;
  Signal<Text, Text, double> OnAudioEnergyChangedEvent;

 private:
  void OnDestroy() override;
  void ListenToChannel();
  void OnOwnJoin();
  void SetMicrophoneOn(bool on);
  void SetSpeakerOn(bool on);
  void SendEvent(const char* name, ParamPairs details = {}) const;

  VoiceClient& client;
  VoiceControls& controls;
  const GameType game;
  std::string channel;
  std::optional<WallTime> VxLoginTime;
};

// `where` is the centre of the two buttons.
VoiceManager& AddVoiceManager(Node& root, GameType game, const Placement& where);

}  // namespace orlimar

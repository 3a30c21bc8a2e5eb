/*
 * Runs the voice chat of one table on top of the shared VoiceClient. The client's signals are
 * passed on as this class's own events, with the name of the channel added, and they also drive
 * the buttons, the game's volume and the analytics. Login must finish before JoinChannel is
 * accepted, and the player's own arrival in the channel shows the controls and starts the session
 * clock. Logging out reports the time spent and clears that clock.
 */
#include "kit/online/voice_manager.hpp"

#include "base/guid.hpp"
#include "base/log.hpp"
#include "kit/online/mp_config.hpp"
#include "platform/device/preferences.hpp"
#include "services/sound/audio_manager.hpp"

namespace orlimar {
namespace {

constexpr double kHintSeconds = 10;
constexpr float kVolumeWhileTalking = 0.1f;
// By VoiceLoginState.
constexpr std::array kLoginStateTexts{"Logged out", "Connected to voice server and logged in.", "Logging in",
                                      "Logging out"};

}  // namespace

VoiceManager::VoiceManager(Node& node, GameType game, VoiceControls& controls)
    : Singleton(node), client(Use<VoiceClient>()), controls(controls), game(game) {
  // The client outlives tables: nothing of the last one may carry over, least of all an open microphone.
  client.Logout();
  client.SetMicrophoneMuted(true);
  client.loginStateChanged.Connect(*this, [this](VoiceLoginState state) {
    LogDebug("Detecting login session change");
    // The texts are indexed by the state's value, so their order must match the enum; at() throws
    // for a state that has no text.
    LogDebug("{}", kLoginStateTexts.at(static_cast<std::size_t>(state)));
    if (state == VoiceLoginState::kLoggedIn) OnUserLoggedInEvent.Raise();
  });
  ListenToChannel();
  controls.MicrophoneToggleButton.OnClick(*this, [this] { LocalToggleMuteSelf(); });
  controls.SpeakerToggleButton.OnClick(*this, [this] { LocalToggleSpeaker(); });
}

void VoiceManager::OnDestroy() {
  // Logout returns early when the client is already logged out, so the volume is restored
  // separately, in case the microphone was still on.
  Logout();
  if (const auto audio = AudioManager::Instance()) audio->NormalizeVolume();
}

void VoiceManager::ListenToChannel() {
  client.participantAdded.Connect(*this, [this](const VoiceParticipant& who) {
    LogDebug("Participent Added!");
    if (who.isSelf) OnOwnJoin();
    OnParticipantAddedEvent.Raise(who.account, channel, who);
  });
  client.participantRemoved.Connect(*this, [this](const VoiceParticipant& who) {
    // When this player drops out of the channel, the buttons go and the volume that talking had
    // lowered comes back.
    if (who.isSelf) {
      LogDebug("Unsubscribing from: {}", channel);
      controls.SetActive(false);
      if (const auto audio = AudioManager::Instance()) audio->NormalizeVolume();
    }
    OnParticipantRemovedEvent.Raise(who.account, channel, who);
  });
  client.speechDetectedChanged.Connect(*this, [this](const VoiceParticipant& who) {
    LogDebug("OnSpeechDetectedEvent: {} in {}.", who.displayName, channel);
    OnSpeechDetectedEvent.Raise(who.displayName, channel, who.SpeechDetected());
  });
  client.audioEnergyChanged.Connect(*this, [this](const VoiceParticipant& who) {
    OnAudioEnergyChangedEvent.Raise(who.displayName, channel, who.audioEnergy);
  });
  client.audioStateChanged.Connect(*this, [this](bool connected) {
    if (connected) return;
    LogDebug("Audio disconnected from: {}", channel);
    // Without audio no one can be heard, so each participant is reported as silent; otherwise a
    // listener could go on showing someone as speaking.
    for (const VoiceParticipant& who : client.Participants())
      OnSpeechDetectedEvent.Raise(who.displayName, channel, false);
  });
}

std::string VoiceManager::Login(Text displayName) {
  // Each login gets a fresh account name. It is returned before the login has succeeded, and a
  // failure is only logged, so callers wait for OnUserLoggedInEvent before they join.
  std::string account = NewGuid();
  LogDebug("VxLogin :: uniqueId - {}", account);
  client.Login(account, displayName, [](const std::optional<std::string>& error) {
    if (error) LogError("Could not log in to voice: {}", *error);
  });
  return account;
}

void VoiceManager::Logout() {
  if (LoginState() == VoiceLoginState::kLoggedOut || LoginState() == VoiceLoginState::kLoggingOut) return;
  // The time must be read before the reset below, after which SessionTime gives 0. A session
  // shorter than one second is not reported.
  if (const int seconds = SessionTime(); seconds >= 1) {
    SendEvent(VoiceEventName::VOICE_CONNECTED, {{"voiceSessionTime", seconds}});
  }
  VxLoginTime.reset();
  client.Logout();
  OnUserLoggedOutEvent.Raise();
}

void VoiceManager::JoinChannel(Text channelName, ChatCapability chatCapability, bool switchTransmission) {
  if (LoginState() != VoiceLoginState::kLoggedIn) return LogError("Cannot join a channel when not logged in.");
  // One channel is held at a time. The name is replaced after leaving, so a removal raised during
  // LeaveChannel would still carry the old one.
  client.LeaveChannel();
  channel = channelName;
  client.JoinChannel({.name = channelName,
                      .audio = chatCapability != ChatCapability::TextOnly,
                      .text = chatCapability != ChatCapability::AudioOnly,
                      .transmit = switchTransmission},
                     [](const std::optional<std::string>& error) {
                       if (error) LogError("Could not connect to voice channel: {}", *error);
                     });
}

void VoiceManager::OnOwnJoin() {
  LogDebug("Participant is Self :: Enabling Audio controls");
  controls.SetActive(true);
  controls.PulseHint();
  After(kHintSeconds, [this] { controls.StopHint(); });
  // Sets the client, the icon and the volume to a known state at once, and so also sends a
  // VOICE_OFF event at each join.
  SetMicrophoneOn(false);
  TurnOnSpeaker();
  // Despite its name this is the time of joining the channel, not of the login. A second join
  // starts the count again.
  VxLoginTime = Use<Clock>().Now();
}

void VoiceManager::MuteOtherUser(Text username) {
  if (LoginState() != VoiceLoginState::kLoggedIn) return;
  const VoiceParticipant* other = client.FindParticipant(username);
  if (!other) return LogDebug("Can't mute user :: Participant not found");
  // The mute can be flipped only once the other player's audio is in the channel, so a call that
  // comes too early does nothing.
  if (!other->inAudio) return LogDebug("Can't mute user :: Try Again");
  client.SetLocalMute(username, !other->localMute);
}

void VoiceManager::LocalToggleMuteSelf() {
  controls.StopHint();
  // A muted microphone means that this tap turns it on. Muting again leaves the speaker as it is.
  const bool talks = client.IsMicrophoneMuted();
  SetMicrophoneOn(talks);
  if (talks) TurnOnSpeaker();
}

void VoiceManager::LocalToggleSpeaker() {
  // The microphone follows the speaker: turning the speaker off also mutes the player, and turning
  // it on opens the microphone.
  const bool on = client.IsSpeakerMuted();
  SetSpeakerOn(on);
  SetMicrophoneOn(on);
}

void VoiceManager::SetMicrophoneOn(bool on) {
  client.SetMicrophoneMuted(!on);
  controls.ShowMicrophone(on);
  if (const auto audio = AudioManager::Instance())
    on ? audio->ReduceVolume(kVolumeWhileTalking) : audio->NormalizeVolume();
  SendEvent(on ? VoiceEventName::VOICE_ON : VoiceEventName::VOICE_OFF);
}

void VoiceManager::SetSpeakerOn(bool on) {
  client.SetSpeakerMuted(!on);
  controls.ShowSpeaker(on);
}

int VoiceManager::SessionTime() const {
  if (!VxLoginTime) return 0;
  // Part seconds are dropped: 59.9 s counts as 59.
  return static_cast<int>(std::chrono::floor<std::chrono::seconds>(Use<Clock>().Now() - *VxLoginTime).count());
}

void VoiceManager::SendEvent(const char* name, ParamPairs details) const {
  const auto& preferences = Use<Preferences>();
  const char* key = ConfigOf(game).MatchIdKey;
  // Without a stored match id the event is dropped, since it could not be tied to a match.
  if (!preferences.HasKey(key)) return;
  details.insert(details.begin(), {"matchId", preferences.GetString(key)});
  LogEvent(name, details);
}

VoiceManager& AddVoiceManager(Node& root, GameType game, const Placement& where) {
  // The controls are a child of the same root, and the manager keeps a reference to them, so they
  // must not be removed before it.
  return root.AddComponent<VoiceManager>(game, root.AddChild<VoiceControls>("voice_controls", where));
}

}  // namespace orlimar

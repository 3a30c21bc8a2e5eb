#pragma once

#include "platform/rooms/room_client.hpp"
#include "platform/voice/voice_input.hpp"
#include "platform/voice/voice_output.hpp"

namespace orlimar {

enum class VoiceLoginState { kLoggedOut = 0, kLoggedIn = 1, kLoggingIn = 2, kLoggingOut = 3 };

struct VoiceParticipant {
  std::string account;
  std::string displayName;
  bool isSelf = false;
  bool inAudio = false;
  // This device alone does not hear them.
  bool localMute = false;
  double audioEnergy = 0;

  bool SpeechDetected() const { return audioEnergy >= voice::kSpeechEnergy; }
};

// A channel is named after its room, and everyone in it is heard alike.
struct VoiceChannel {
  std::string name;
  bool audio = true;
  bool text = false;
  // Whether the microphone goes to this channel.
  bool transmit = true;
};

struct VoiceSettings {
  // Where the room server's relay is reached, without a path. Empty: where the rooms are.
  std::string server;
  VoiceRealm realm;
};

// Talks to the voice relay of the server that the room client is connected to, and fetches its own access tokens from
// there; only a member of a room gets any. All of it belongs to the main loop. The microphone is open only while it is
// unmuted in a channel, and with no sound devices everything works in silence.
class VoiceClient : public Tracked {
 public:
  // Called once: with nothing on success, else with why it failed.
  using Done = std::function<void(const std::optional<std::string>& error)>;

  VoiceClient(Connector& connector, const Clock& clock, RoomClient& rooms, Audio& audio, VoiceSettings settings = {})
      : connector(connector), clock(clock), rooms(rooms), audio(audio), settings(std::move(settings)) {}

  // The app calls these two.
  void Update();
  void SetInBackground(bool value) { inBackground = value, TendMicrophone(); }

  // `account` is a NewGuid for each login. An earlier login ends first.
  void Login(const std::string& account, const std::string& displayName, Done done = {});
  // Leaves the channel and is logged out before it returns. A lost link does the same. Safe in any state.
  void Logout();
  VoiceLoginState LoginState() const { return state; }
  Signal<VoiceLoginState> loginStateChanged;

  // One channel at a time: an earlier one is left first.
  void JoinChannel(VoiceChannel wanted, Done done = {});
  void LeaveChannel();
  // Null until a join has succeeded.
  const VoiceChannel* ActiveChannel() const { return channel ? &*channel : nullptr; }
  // With whether it is connected now. The participants are still listed when either disconnects.
  Signal<bool> audioStateChanged;
  Signal<bool> textStateChanged;

  // These include the player's own participant, who is added first.
  std::vector<VoiceParticipant> Participants() const;
  // Null when absent. Do not keep it.
  const VoiceParticipant* FindParticipant(std::string_view account) const;
  Signal<const VoiceParticipant&> participantAdded;
  // Just before it goes.
  Signal<const VoiceParticipant&> participantRemoved;
  Signal<const VoiceParticipant&> speechDetectedChanged;
  Signal<const VoiceParticipant&> audioEnergyChanged;

  // Both start unmuted, and outlast logins.
  void SetMicrophoneMuted(bool muted) { microphoneMuted = muted, TendMicrophone(); }
  void SetSpeakerMuted(bool muted);
  bool IsMicrophoneMuted() const { return microphoneMuted; }
  bool IsSpeakerMuted() const { return speakerMuted; }
  void SetLocalMute(std::string_view account, bool muted);

 private:
  struct Member {
    VoiceParticipant participant;
    // Made when there is something to play.
    std::unique_ptr<VoiceOutput> output;
  };
  struct Joining : Tracked {
    VoiceChannel wanted;
    Done done;
  };
  struct Session : Tracked {
    std::string account;
    Done loginDone;
    std::unique_ptr<Link> link;
    // Until the relay has answered every Leave, what it says about channels is out of date.
    int unansweredLeaves = 0;
  };

  void OpenLink(voice::Login login);
  void EndSession(const std::string& why);
  void SetState(VoiceLoginState next);
  void FinishJoining(const std::optional<std::string>& error);
  void Receive(const LinkMessage& message);
  void Handle(const voice::LoggedIn& notice);
  void Handle(const voice::Joined& notice);
  void Handle(const voice::JoinRefused& notice);
  void Handle(const voice::Left& notice);
  void Handle(const voice::Added& notice);
  void Handle(const voice::Removed& notice);
  void Handle(const voice::EnergyChanged& notice);
  void Remove(std::uint32_t id);
  void SetEnergy(std::uint32_t id, double energy);
  void Hear(const voice::RelayedPacket& relayed);
  bool WantsMicrophone() const;
  void TendMicrophone();
  void ReportEnergy(double energy);
  void Send(LinkMessage message);
  void Send(const voice::Request& request) { Send(LinkMessage::Text(WriteRequest(request))); }

  Connector& connector;
  const Clock& clock;
  RoomClient& rooms;
  Audio& audio;
  VoiceSettings settings;

  VoiceLoginState state = VoiceLoginState::kLoggedOut;
  std::unique_ptr<Session> session;
  std::unique_ptr<Joining> joining;
  std::optional<VoiceChannel> channel;
  std::map<std::uint32_t, Member> members;
  std::optional<VoiceInput> input;
  double reportedEnergy = 0;
  bool microphoneMuted = false;
  bool speakerMuted = false;
  bool inBackground = false;
};

}  // namespace orlimar

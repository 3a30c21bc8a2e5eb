/*
 * The local seat asks for the microphone, logs in to the voice service, tells the room the account
 * name it was given, and joins the channel once the login is reported. In a person's seat on each
 * device, the SeatVoice with the same index keeps that name in vxName, which is how ApplyMute
 * later finds the participant. Speech is matched by display name instead, so both sides must build
 * it the same way.
 */
#include "games/leads/online/seat/seat_voice.hpp"

#include <cmath>

#include "base/log.hpp"
#include "kit/online/voice_manager.hpp"
#include "platform/device/device.hpp"

namespace orlimar::leads {
namespace {

constexpr char kDisplayNameEnding[] = "12345";
constexpr char kPermission[] = "android.permission.RECORD_AUDIO";
constexpr double kJoinDelay = 2;

}  // namespace

SeatVoice::SeatVoice(Node& node, SeatBinding seat, OnlinePlayerVisual& visual)
    : Component(node), binding(std::move(seat)), visual(visual) {
  visual.widgets.muteButton.OnClick(*this, [this] { ToggleMute(); });
  // A computer seat keeps its mute button but has no voice to follow, so it listens for nothing
  // and its vxName stays empty.
  if (!binding.GlobalPlayerRef) return;

  Use<RoomClient>().On<calls::SyncVxName>(*this, [this](const calls::SyncVxName& call) {
    // The call reaches the handler of each person's seat on the device, and only the seat it names
    // may take the account name.
    if (call.seat != binding.IndexInPlayerPool) return;
    vxName = call.name;
    ApplyMute();
  });
  VoiceManager& voice = *VoiceManager::Instance();
  // The player may be muted here before their participant exists, so the wish is applied again
  // whenever one is added.
  voice.OnParticipantAddedEvent.Connect(*this, [this](const auto&...) { ApplyMute(); });
  voice.OnAudioEnergyChangedEvent.Connect(
      *this, [this](const std::string& name, const std::string&, double energy) { OnSpeechDetected(name, energy); });
}

void SeatVoice::LoginWithPermission() {
  Device& device = Use<Device>();
  if (device.HasMicrophonePermission()) {
    StartRoutine(Login());
    return;
  }
  // The answer comes later, on the user's time. Either kind of refusal ends here with a log line,
  // and only a grant goes on to the login.
  device.RequestMicrophonePermission(Guard([this](PermissionAnswer answer) {
    if (answer == PermissionAnswer::kDenied) return LogDebug("{} PermissionCallbacks_PermissionDenied", kPermission);
    if (answer == PermissionAnswer::kDeniedForGood) return LogDebug("{} PermissionDeniedAndDontAskAgain", kPermission);
    LogDebug("{} PermissionCallbacks_PermissionGranted", kPermission);
    StartRoutine(Login());
  }));
}

Routine SeatVoice::Login() {
  auto& rooms = Use<RoomClient>();
  // The room may have been left while the permission question was open.
  if (!rooms.InRoom()) co_return;
  LogDebug("Room name - {}", rooms.CurrentRoom()->name);
  co_await Seconds(binding.description.voiceLoginDelay);
  VoiceManager& voice = *VoiceManager::Instance();
  // Connected before Login is called below, so that the event cannot slip by unheard.
  voice.OnUserLoggedInEvent.Connect(*this, [this] { OnUserLoggedIn(); });
  rooms.Send(calls::SyncVxName{.seat = binding.IndexInPlayerPool, .name = voice.Login(DisplayName())});
}

void SeatVoice::OnUserLoggedIn() {
  // The exchange returns the old value: the first event finds false and schedules the join, and a
  // repeated one finds true and does nothing.
  if (!std::exchange(isVxLoggedIn, true)) After(kJoinDelay, [this] { JoinChannel(); });
}

void SeatVoice::JoinChannel() {
  VoiceManager& voice = *VoiceManager::Instance();
  // Both are asked again because the room or the login may have gone during the two seconds of
  // waiting.
  const RoomState* room = Use<RoomClient>().CurrentRoom();
  if (room && voice.LoginState() == VoiceLoginState::kLoggedIn) voice.JoinChannel(room->name);
}

void SeatVoice::OnSpeechDetected(const std::string& displayName, double energy) {
  LogDebug("OnSpeechDetected :: Param Username - {} || Player name - {}", displayName, DisplayName());
  // A seat muted here ignores energy reports, so its speaking sign is not switched on over the
  // muted one.
  if (!speakerSilent && displayName == DisplayName()) visual.ShowSpeaking(std::abs(energy) >= voice::kSpeechEnergy);
}

void SeatVoice::ToggleMute() {
  speakerSilent = !speakerSilent;
  visual.ShowMuted(speakerSilent);
  ApplyMute();
}

// The button, the account's name and the participant may come in any order. A seat that names another player's account
// mutes nobody.
void SeatVoice::ApplyMute() {
  // MuteOtherUser is given a name but not the state wanted, so it is called only when the
  // participant's state differs from the button's. That also makes ApplyMute harmless to repeat.
  const VoiceParticipant* participant = Use<VoiceClient>().FindParticipant(vxName);
  if (participant && participant->displayName == DisplayName() && participant->localMute != speakerSilent) {
    VoiceManager::Instance()->MuteOtherUser(vxName);
  }
}

std::string SeatVoice::DisplayName() const {
  return binding.GlobalPlayerRef.value_or(RoomPlayer()).nickname + kDisplayNameEnding;
}

}  // namespace orlimar::leads

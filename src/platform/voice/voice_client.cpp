/*
 * Runs one login session and, within it, one channel. Login asks `rooms` for a token, opens a link
 * with it and waits for the LoggedIn notice; JoinChannel asks for another token and waits for
 * Joined. Receive passes text notices to the handlers, which keep `members` current, and binary
 * packets to Hear, which feeds the speaker's output. Update sends what the microphone captured and
 * keeps the outputs going. EndSession also leaves the channel, so a lost link and a logout clean
 * up alike.
 */
#include "platform/voice/voice_client.hpp"

#include <algorithm>

namespace orlimar {
namespace {

constexpr char kNoToken[] = "no access token was given";

}  // namespace

void VoiceClient::Update() {
  if (!channel) return;
  if (!input && WantsMicrophone()) input.emplace(audio);
  while (auto captured = input ? input->Take() : std::nullopt) {
    Send(LinkMessage::Binary(std::move(captured->packet)));
    if (captured->energy) ReportEnergy(*captured->energy);
  }
  for (auto& [id, member] : members) {
    if (member.output) member.output->Update(clock.Elapsed());
  }
}

void VoiceClient::Login(const std::string& account, const std::string& displayName, Done done) {
  Logout();
  session = std::make_unique<Session>();
  session->account = account;
  session->loginDone = std::move(done);
  auto useToken = session->Guard([this, account, displayName](const std::optional<std::string>& token) {
    token ? OpenLink({account, displayName, *token}) : EndSession(kNoToken);
  });
  SetState(VoiceLoginState::kLoggingIn);
  rooms.RequestVoiceToken(VoiceGrant::Login(settings.realm, account), std::move(useToken));
}

void VoiceClient::OpenLink(voice::Login login) {
  const RoomEndpoint& room = rooms.Endpoint();
  // An empty setting means the voice path on the room server; the room's session headers are used
  // either way.
  const std::string address = JoinAddress(settings.server.empty() ? room.server : settings.server, voice::kPath);
  session->link = connector.Connect(address, room.session,
                                    {.opened = [this, login = std::move(login)] { Send(login); },
                                     .received = [this](const LinkMessage& message) { Receive(message); },
                                     .closed = [this](const std::string& reason) { EndSession(reason); }});
}

void VoiceClient::Logout() {
  // The second check stops a listener that calls Logout again during the state change below.
  if (!session || state == VoiceLoginState::kLoggingOut) return;
  SetState(VoiceLoginState::kLoggingOut);
  EndSession("logged out");
}

void VoiceClient::EndSession(const std::string& why) {
  if (!session) return;
  const Done done = std::move(session->loginDone);
  // The session goes first, so LeaveChannel neither sends nor counts a Leave on a link that is
  // ending. `done` is called last, when the state is already kLoggedOut; after a successful login
  // it is empty, so nobody is answered twice.
  session.reset();
  LeaveChannel();
  SetState(VoiceLoginState::kLoggedOut);
  if (done) done(why);
}

void VoiceClient::SetState(VoiceLoginState next) {
  if (std::exchange(state, next) != next) loginStateChanged.Raise(next);
}

void VoiceClient::JoinChannel(VoiceChannel wanted, Done done) {
  // Calls off a join still pending, whose callback runs before the new one is stored.
  LeaveChannel();
  joining = std::make_unique<Joining>();
  joining->wanted = std::move(wanted);
  joining->done = std::move(done);
  if (!session || state != VoiceLoginState::kLoggedIn) return FinishJoining("not logged in");
  rooms.RequestVoiceToken(VoiceGrant::Join(settings.realm, session->account, joining->wanted.name),
                          joining->Guard([this](const std::optional<std::string>& token) {
                            if (!token) return FinishJoining(kNoToken);
                            Send(voice::Join{joining->wanted.name, joining->wanted.audio, *token});
                          }));
}

void VoiceClient::FinishJoining(const std::optional<std::string>& error) {
  // Moved out before the call, so that `done` may start another join, and a second finish finds
  // nothing to answer.
  const Done done = joining ? std::move(joining->done) : Done();
  joining.reset();
  if (done) done(error);
}

void VoiceClient::LeaveChannel() {
  if (!channel && !joining) return;
  // Counted even if only a join was pending, as Receive ignores other notices until the matching
  // Left.
  if (session) ++session->unansweredLeaves;
  Send(voice::Leave());
  // The channel is cleared before anything is raised, so TendMicrophone closes the microphone and
  // listeners already see no channel. Members are removed last, from the front of the map each
  // time, since a listener may change it.
  const std::optional<VoiceChannel> left = std::exchange(channel, std::nullopt);
  TendMicrophone();
  FinishJoining("the join was called off");
  if (left && left->audio) audioStateChanged.Raise(false);
  if (left && left->text) textStateChanged.Raise(false);
  while (!members.empty()) Remove(members.begin()->first);
}

std::vector<VoiceParticipant> VoiceClient::Participants() const {
  std::vector<VoiceParticipant> all;
  for (const auto& [id, member] : members) all.push_back(member.participant);
  return all;
}

const VoiceParticipant* VoiceClient::FindParticipant(std::string_view account) const {
  for (const auto& [id, member] : members) {
    if (member.participant.account == account) return &member.participant;
  }
  return nullptr;
}

void VoiceClient::SetSpeakerMuted(bool muted) {
  speakerMuted = muted;
  for (auto& [id, member] : members) {
    if (muted) member.output.reset();
  }
}

void VoiceClient::SetLocalMute(std::string_view account, bool muted) {
  for (auto& [id, member] : members) {
    // No early exit: every entry with this account is muted, not just the first.
    if (member.participant.account != account) continue;
    member.participant.localMute = muted;
    if (muted) member.output.reset();
  }
}

void VoiceClient::Receive(const LinkMessage& message) {
  if (message.binary) {
    if (const auto relayed = voice::ReadPacket(message.data)) Hear(*relayed);
  } else if (const auto notice = voice::ReadNotice(message.data)) {
    // After leaving one channel and joining the next, the count is 1: a late Added from the old
    // channel is dropped, Left brings the count to 0, and the new Joined gets through. Packets
    // need no such check, since Hear ignores speakers who are not in `members`.
    if (session->unansweredLeaves > 0 && !std::holds_alternative<voice::Left>(*notice)) return;
    std::visit([this](const auto& typed) { Handle(typed); }, *notice);
  }
}

void VoiceClient::Handle(const voice::LoggedIn&) {
  const Done done = std::exchange(session->loginDone, nullptr);
  SetState(VoiceLoginState::kLoggedIn);
  if (done) done(std::nullopt);
}

void VoiceClient::Handle(const voice::Joined&) {
  if (!joining) return;
  // Copied before FinishJoining destroys it. `done` may leave the channel at once, hence the
  // checks that follow.
  channel = joining->wanted;
  FinishJoining(std::nullopt);
  if (channel && channel->audio) audioStateChanged.Raise(true);
  if (channel && channel->text) textStateChanged.Raise(true);
}

void VoiceClient::Handle(const voice::JoinRefused& notice) { FinishJoining(notice.reason); }

void VoiceClient::Handle(const voice::Left&) { --session->unansweredLeaves; }

// Any listener may leave the channel, so what is raised is always a copy.
void VoiceClient::Handle(const voice::Added& notice) {
  if (!channel) return;
  const VoiceParticipant added{notice.account, notice.displayName, notice.account == session->account, notice.inAudio};
  members[notice.id] = {added};
  participantAdded.Raise(added);
}

void VoiceClient::Handle(const voice::Removed& notice) { Remove(notice.id); }

void VoiceClient::Handle(const voice::EnergyChanged& notice) {
  SetEnergy(notice.id, std::clamp(notice.energy, 0.0, 1.0));
}

void VoiceClient::Remove(std::uint32_t id) {
  // Silence comes first, so listeners hear speech end before the removal. One of them may have
  // removed the member meanwhile, so the id is looked up afresh.
  SetEnergy(id, 0);
  if (members.contains(id)) participantRemoved.Raise(VoiceParticipant(members.at(id).participant));
  members.erase(id);
}

void VoiceClient::SetEnergy(std::uint32_t id, double energy) {
  const auto found = members.find(id);
  if (found == members.end() || found->second.participant.audioEnergy == energy) return;
  const bool wasSpeaking = found->second.participant.SpeechDetected();
  found->second.participant.audioEnergy = energy;
  const VoiceParticipant changed = found->second.participant;
  if (changed.SpeechDetected() != wasSpeaking) speechDetectedChanged.Raise(changed);
  audioEnergyChanged.Raise(changed);
}

void VoiceClient::Hear(const voice::RelayedPacket& relayed) {
  const auto found = members.find(relayed.speaker);
  // Dropped rather than queued, so these packets are not played late after unmuting or returning.
  if (found == members.end() || found->second.participant.localMute || speakerMuted || inBackground) return;
  std::unique_ptr<VoiceOutput>& output = found->second.output;
  if (!output) output = std::make_unique<VoiceOutput>(audio);
  output->Receive(relayed.packet, clock.Elapsed());
}

bool VoiceClient::WantsMicrophone() const {
  const bool selfAdded = !members.empty();
  return channel && channel->audio && channel->transmit && selfAdded && !microphoneMuted && !inBackground;
}

// Closing is at once. Opening waits for Update, so that a caller who mutes on being added is never recorded.
void VoiceClient::TendMicrophone() {
  if (WantsMicrophone()) return;
  input.reset();
  // Otherwise the last level reported would stand while nothing is being captured.
  ReportEnergy(0);
}

void VoiceClient::ReportEnergy(double energy) {
  if (std::exchange(reportedEnergy, energy) != energy) Send(voice::ReportEnergy{energy});
}

void VoiceClient::Send(LinkMessage message) {
  // Nothing is queued here: before the link exists or after the session has ended, the message is
  // dropped.
  if (session && session->link) session->link->Send(std::move(message));
}

}  // namespace orlimar

/*
 * Takes each connection from its handshake through login and channels to its close. Text messages
 * are requests, which go by their type to a Handle overload; binary ones are speech and go to
 * Forward. `participants` owns the state of a peer while `channels` only points into it, so Closed
 * must leave the channel before it erases the entry. What the others in a channel have to know
 * goes out through Broadcast, which needs the channel to be in `channels`.
 */
#include "server/voice/voice_relay.hpp"

#include <algorithm>

namespace orlimar {
namespace {

constexpr double kLoginSeconds = 30;

void Send(Peer& peer, const voice::Notice& notice) { peer.Send(LinkMessage::Text(WriteNotice(notice))); }

}  // namespace

Admission VoiceRelay::Opened(Peer& peer, const Handshake& handshake) {
  if (!context.players.PlayerOf(handshake)) return Admission::kNoSession;
  participants.emplace(
      &peer, Participant{.peer = peer, .loginDeadline = context.loop.After(kLoginSeconds, [&peer] { peer.Close(); })});
  return Admission::kAdmitted;
}

void VoiceRelay::Received(Peer& peer, const LinkMessage& message) {
  Participant& who = participants.at(&peer);
  if (message.binary) return Forward(who, message.data);
  if (const auto request = voice::ReadRequest(message.data)) {
    std::visit([&](const auto& typed) { Handle(who, typed); }, *request);
  }
}

void VoiceRelay::Closed(Peer& peer) {
  Participant& who = participants.at(&peer);
  LeaveChannel(who);
  // Frees the account, so that it can log in again over a new connection.
  accounts.erase(who.identity.account);
  participants.erase(&peer);
}

void VoiceRelay::Handle(Participant& who, const voice::Login& request) {
  // One login for each connection, and one connection for each account. This is tested before
  // Redeem, so a login refused here does not use up its token.
  const bool free = who.identity.account.empty() && !accounts.contains(request.account);
  if (!free || !tokens.Redeem(request.token, VoiceGrant::Login(tokens.Realm(), request.account))) {
    return who.peer.Close();
  }
  who.identity = {.id = ++lastId, .account = request.account, .displayName = request.displayName};
  who.loginDeadline.Reset();
  accounts.insert(request.account);
  Send(who.peer, voice::LoggedIn());
}

void VoiceRelay::Handle(Participant& who, const voice::Join& request) {
  if (who.channel) return Send(who.peer, voice::JoinRefused{"already in a channel"});
  if (!tokens.Redeem(request.token, VoiceGrant::Join(tokens.Realm(), who.identity.account, request.channel))) {
    return Send(who.peer, voice::JoinRefused{"the access token was refused"});
  }
  who.channel = request.channel;
  who.identity.inAudio = request.audio;
  Send(who.peer, voice::Joined());

  std::vector<Participant*>& present = channels[request.channel];
  // Added before the broadcast, so the newcomer is told of itself as well. When C joins A and B,
  // all three hear of C, and then C alone hears of A and B.
  present.push_back(&who);
  Broadcast(request.channel, who.identity);
  for (const Participant* other : present) {
    if (other != &who) Send(who.peer, other->identity);
    // Energy is otherwise told only when it changes, so without this someone already speaking
    // would seem silent to the newcomer.
    if (other->energy > 0) Send(who.peer, voice::EnergyChanged{other->identity.id, other->energy});
  }
}

void VoiceRelay::Handle(Participant& who, const voice::Leave&) {
  LeaveChannel(who);
  Send(who.peer, voice::Left());
}

void VoiceRelay::Handle(Participant& who, const voice::ReportEnergy& request) {
  // SetEnergy reads who.channel, so the channel is checked first. A report of 1.7 counts as 1.
  if (who.channel && who.identity.inAudio) SetEnergy(who, std::clamp(request.energy, 0.0, 1.0));
}

void VoiceRelay::Forward(const Participant& speaker, std::string_view packet) const {
  if (!speaker.channel || !speaker.identity.inAudio || packet.empty() || packet.size() > voice::kLongestPacket) return;
  // The speaker's id comes from the relay's own record, not from the packet.
  const LinkMessage message = LinkMessage::Binary(voice::WritePacket({speaker.identity.id, packet}));
  for (const Participant* listener : channels.at(*speaker.channel)) {
    if (listener != &speaker && listener->identity.inAudio) listener->peer.Send(message);
  }
}

void VoiceRelay::SetEnergy(Participant& who, double energy) {
  if (std::exchange(who.energy, energy) == energy) return;
  Broadcast(*who.channel, voice::EnergyChanged{who.identity.id, energy});
}

void VoiceRelay::LeaveChannel(Participant& who) {
  if (!who.channel) return;
  // Must come before the channel is cleared, because SetEnergy broadcasts to it.
  SetEnergy(who, 0);
  const std::string channel = *std::exchange(who.channel, std::nullopt);
  std::erase(channels.at(channel), &who);
  // After the erase, so the one who leaves is not told; before the channel goes, because Broadcast
  // throws for one that is not there.
  Broadcast(channel, voice::Removed{who.identity.id});
  if (channels.at(channel).empty()) channels.erase(channel);
}

void VoiceRelay::Broadcast(const std::string& channel, const voice::Notice& notice) const {
  const LinkMessage message = LinkMessage::Text(WriteNotice(notice));
  for (const Participant* listener : channels.at(channel)) listener->peer.Send(message);
}

}  // namespace orlimar

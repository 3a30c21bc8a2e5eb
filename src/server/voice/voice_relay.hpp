/*
 * Keeps a Participant for each admitted peer, made in Opened, looked up by the peer's address in
 * Received and erased in Closed.
 */
#pragma once

#include <unordered_map>
#include <unordered_set>

#include "protocol/voice/messages.hpp"
#include "server/voice/voice_tokens.hpp"

namespace orlimar {

// Passes speech between the participants of a channel, without decoding it. Mount it at voice::kPath.
class VoiceRelay final : public Service {
 public:
  VoiceRelay(ServerContext context, VoiceTokens& tokens) : context(std::move(context)), tokens(tokens) {}

  Admission Opened(Peer& peer, const Handshake& handshake) override;
  void Received(Peer& peer, const LinkMessage& message) override;
  void Closed(Peer& peer) override;

 private:
  struct Participant {
    Peer& peer;
    // Its account is empty until the login.
    voice::Added identity;
    // Set exactly while `channels` lists this participant.
    std::optional<std::string> channel;
    double energy = 0;
    Subscription loginDeadline;
  };

  void Handle(Participant& who, const voice::Login& request);
  void Handle(Participant& who, const voice::Join& request);
  void Handle(Participant& who, const voice::Leave& request);
  void Handle(Participant& who, const voice::ReportEnergy& request);

  void Forward(const Participant& speaker, std::string_view packet) const;
  void SetEnergy(Participant& who, double energy);
  void LeaveChannel(Participant& who);
  void Broadcast(const std::string& channel, const voice::Notice& notice) const;

  ServerContext context;
  VoiceTokens& tokens;
  std::unordered_map<const Peer*, Participant> participants;
  // The accounts logged in now, so that a second login is found without a walk through the
  // participants.
  std::unordered_set<std::string> accounts;
  // The pointers stay good when `participants` grows, since an unordered_map does not move its
  // elements. A channel is kept only while someone is in it.
  std::unordered_map<std::string, std::vector<Participant*>> channels;
  // Raised before it is used, so the first login gets 1.
  std::uint32_t lastId = 0;
};

}  // namespace orlimar

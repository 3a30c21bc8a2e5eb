#pragma once

#include "server/rooms/room_connection.hpp"

namespace orlimar {

// The rooms, for players with a backend session. Mount it at rooms::kPath.
class RoomService final : public Service {
 public:
  // Throws StartError on bad settings.
  RoomService(ServerContext context, VoiceTokens& voiceTokens);

  Admission Opened(Peer& peer, const Handshake& handshake) override;
  void Received(Peer& peer, const LinkMessage& message) override;
  void Closed(Peer& peer) override;

  std::size_t RoomCount() const { return directory.Count(); }

 private:
  ServerContext context;
  RoomSettings settings;
  VoiceTokens& voiceTokens;
  RoomDirectory directory{context, settings};
  std::unordered_map<const Peer*, RoomConnection> connections;
};

}  // namespace orlimar

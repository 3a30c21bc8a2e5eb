/*
 * Gives a link whose handshake belongs to a known player a RoomConnection, filed under the peer's
 * address, and passes readable requests to it. Messages that cannot be read are ignored.
 */
#include "server/rooms/room_service.hpp"

namespace orlimar {

RoomService::RoomService(ServerContext context, VoiceTokens& voiceTokens)
    : context(context), settings(RoomSettings::Read(context.settings)), voiceTokens(voiceTokens) {}

Admission RoomService::Opened(Peer& peer, const Handshake& handshake) {
  const std::optional<std::string> player = context.players.PlayerOf(handshake);
  if (!player) return Admission::kNoSession;
  connections.try_emplace(&peer, RoomConnection::Surroundings{context, settings, directory, voiceTokens}, peer,
                          *player);
  return Admission::kAdmitted;
}

void RoomService::Received(Peer& peer, const LinkMessage& message) {
  if (const auto request = rooms::ReadRequest(message.data)) connections.at(&peer).Receive(*request);
}

// The extracted node keeps the connection alive until LeaveRoom returns, then destroys it.
void RoomService::Closed(Peer& peer) { connections.extract(&peer).mapped().LeaveRoom(); }

}  // namespace orlimar

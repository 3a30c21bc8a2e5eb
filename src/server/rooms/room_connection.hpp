/*
 * Holds what must be remembered about a client between its requests: the accepted nickname, the
 * current room and actor number, a random search awaiting its answer, and the times from which
 * silence is measured. Receive picks a Handle overload by the request's type; a type without one
 * of its own falls to the template, which passes it to the room, or drops it when there is none.
 */
#pragma once

#include "server/rooms/room_directory.hpp"
#include "server/voice/voice_tokens.hpp"

namespace orlimar {

// One player's link to the room service. It outlasts the rooms that the player passes through.
class RoomConnection : public Tracked {
 public:
  // Copied into the connection, but it holds references, so what they name must outlive the
  // connection.
  struct Surroundings {
    const ServerContext& context;
    const RoomSettings& settings;
    RoomDirectory& directory;
    VoiceTokens& voiceTokens;
  };

  RoomConnection(const Surroundings& around, Peer& peer, std::string playerId);

  void Receive(const rooms::Request& request);
  void LeaveRoom();

 private:
  void Handle(const rooms::Connect& request);
  void Handle(const rooms::Heartbeat& request);
  void Handle(const rooms::Away& request);
  void Handle(const rooms::SetNickname& request);
  void Handle(const rooms::JoinLobby& request);
  void Handle(const rooms::CreateRoom& request);
  void Handle(const rooms::JoinRandomRoom& request);
  void Handle(const rooms::JoinRoom& request);
  void Handle(const rooms::LeaveRoom& request);
  void Handle(const rooms::AskVoiceToken& request);
  // All other requests are the room's business.
  void Handle(const auto& request) {
    if (room) room->Handle(actor, request);
  }

  bool IsOwnNickname(const std::string& text) const;
  void Enter(Room& target, rooms::Entry entry);
  void Refuse(rooms::Entry entry, std::string reason);
  void FinishHeldSearch();
  void WatchSilence();
  void Send(const rooms::Notice& notice) { peer.Send(LinkMessage::Text(WriteNotice(notice))); }
  double Now() const { return around.context.clock.Elapsed(); }

  Surroundings around;
  Peer& peer;
  std::string playerId;
  // Empty until the client has said Connect.
  std::string nickname;
  // Null outside a room. `actor` counts only while this is set, and is not reset on leaving.
  Room* room = nullptr;
  int actor = 0;

  std::optional<rooms::JoinRandomRoom> heldSearch;
  Subscription searchTimer;
  double lastHeard;
  // On the same clock as lastHeard; 0 means no excuse, and infinity one without a limit.
  double excusedUntil = 0;
};

}  // namespace orlimar

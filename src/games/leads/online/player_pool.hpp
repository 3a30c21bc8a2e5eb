#pragma once

#include "games/leads/online/online_table.hpp"
#include "games/leads/online/seat/online_player.hpp"
#include "platform/rooms/room_client.hpp"

namespace orlimar::leads {

// Seats the room's players in the order that the server froze, and on the master starts the game once all have loaded
// the table, or have had ten seconds to.
class OnlinePlayerPool : public Component {
 public:
  OnlinePlayerPool(Node& node, OnlineTable table);

  // Also lets in what the room has kept back for the table. Without a seat in a room it does nothing.
  void Init();

  // These two hold from Init on.
  OnlinePlayer& LocalPlayer() const { return *players[localPlayerIndex]; }
  // The seats below this number went to people, whether or not they are still there.
  int SeatedPeople() const { return seatedPeople; }

  // Where this device shows a seat.
  int GlobalToLocalPos(int globalPos) const { return (globalPos - localPlayerIndex + kSeatCount) % kSeatCount; }
  PerSeat<int> ByViewPosition(const PerSeat<int>& bySeat) const;
  // Empty unless that actor was given a seat.
  Handle<OnlinePlayer> GetPlayerObjectByActorId(int actorId) const;

  // By seat number.
  PerSeat<Handle<OnlinePlayer>> players;

 private:
  void InitPlayers();
  void PlayerReady();
  void SetGameStarted();
  Routine StartGameTimeout();

  const OnlineTable table;
  RoomClient& rooms;
  int localPlayerIndex = 0;
  int seatedPeople = 0;
  int readyPlayerCount = 0;
  bool gameStarted = false;
  RoutineHandle startTimeout;
};

using HazariPlayerPool = OnlinePlayerPool;
using NinecardPlayerPool = OnlinePlayerPool;

}  // namespace orlimar::leads

#pragma once

#include "protocol/rooms/messages.hpp"
#include "server/context.hpp"
#include "server/rooms/game_plugin.hpp"

namespace orlimar {

// One room: who is in it, who may do what there, and its game. Whatever a member is not allowed is ignored.
class Room final : private GamePlugin::Table {
 public:
  Room(RoomOptions options, const RoomGame& game, const ServerContext& context, const RoomSettings& settings);

  const RoomState& State() const { return state; }
  // Why this account cannot come in now, if it cannot.
  std::optional<std::string> Refusal(const std::string& playerId) const;
  bool Matches(const rooms::JoinRandomRoom& search) const;

  // Returns the newcomer's actor number. `peer` must last until that actor leaves.
  int Admit(Peer& peer, std::string nickname, rooms::Entry entry);
  void Leave(int actor);

  void Handle(int actor, const rooms::SetNickname& request);
  void Handle(int actor, const rooms::ChangeRoom& request);
  void Handle(int actor, const rooms::RequestMaster& request);
  void Handle(int actor, const rooms::CloseConnection& request);
  void Handle(int actor, const rooms::SendCall& request);
  void Handle(int actor, const rooms::RaiseEvent& request);

 private:
  static constexpr int kNobody = 0;

  struct HeldPlace {
    int actor = 0;
    double until = 0;
  };

  bool IsPersonAt(int seat) const override { return state.IsPersonAt(seat); }
  void Announce(const GameEvent& event) override;
  void Drop(int seat) override;

  int ActorNumberFor(const std::string& playerId);
  bool MayCall(int actor, const CallRoute& route) const;
  void FreezeSeats();
  void Broadcast(const rooms::Notice& notice, int except = kNobody) const;

  const ServerContext& context;
  const RoomGame& game;
  RoomState state;
  std::vector<std::string> lobbyKeys;
  double playerTtl;
  std::map<int, Peer*> peers;
  // By backend id.
  std::map<std::string, HeldPlace> heldPlaces;
  int lastActor = 0;
  GamePlugin plugin;
};

}  // namespace orlimar

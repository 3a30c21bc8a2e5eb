/*
 * Makes the seats of an online table and settles when play may begin. Init builds the seats, lets
 * the room's messages through and reports this device as ready. The game then starts on one of two
 * paths, when the count of ready players reaches the number in the room or when the timeout runs
 * out, and gameStarted keeps the second path from following the first.
 */
#include "games/leads/online/player_pool.hpp"

#include "base/log.hpp"

namespace orlimar::leads {
namespace {

constexpr float kLoadingAllowedSeconds = 10;
constexpr float kPauseBeforeLateStart = 0.5f;

}  // namespace

OnlinePlayerPool::OnlinePlayerPool(Node& node, OnlineTable table)
    : Component(node), table(std::move(table)), rooms(Use<RoomClient>()) {
  rooms.On<calls::PlayerReady>(*this, [this] { PlayerReady(); });
  rooms.On<calls::SetGameStarted>(*this, [this] { SetGameStarted(); });
}

void OnlinePlayerPool::Init() {
  if (!rooms.LocalSeat()) return;
  InitPlayers();
  // The timeout has to be running before this device reports ready, because that report may
  // complete the count, and PlayerReady then stops the timeout.
  startTimeout = StartRoutine(StartGameTimeout());
  rooms.StartTable();
  rooms.Send(calls::PlayerReady());
}

void OnlinePlayerPool::InitPlayers() {
  localPlayerIndex = *rooms.LocalSeat();
  seatedPeople = rooms.CurrentRoom()->SeatedPeople();
  for (int seat = 0; seat < kSeatCount; ++seat) {
    players[seat] = node.AddComponent<OnlinePlayer>(table, seat, GlobalToLocalPos(seat));
  }
  for (int view = 0; view < kSeatCount; ++view) players[(localPlayerIndex + view) % kSeatCount]->InitHazariPlayer();
}

// With four seats and this device at seat 2, the value of seat 1 goes to position (1 - 2 + 4) % 4
// = 3.
PerSeat<int> OnlinePlayerPool::ByViewPosition(const PerSeat<int>& bySeat) const {
  PerSeat<int> byView{};
  for (int seat = 0; seat < kSeatCount; ++seat) byView[GlobalToLocalPos(seat)] = bySeat[seat];
  return byView;
}

Handle<OnlinePlayer> OnlinePlayerPool::GetPlayerObjectByActorId(int actorId) const {
  const std::optional<int> seat = rooms.InRoom() ? rooms.CurrentRoom()->SeatOf(actorId) : std::nullopt;
  return seat ? players[*seat] : Handle<OnlinePlayer>();
}

void OnlinePlayerPool::PlayerReady() {
  LogDebug("Ready player count {}", ++readyPlayerCount);
  if (readyPlayerCount != rooms.PlayerCount()) return;
  LogDebug("All players ready");
  if (table.description.IsHazari()) LogDebug("All players ready, GameStarted - {}", gameStarted);
  if (gameStarted) return;
  startTimeout.Stop();
  rooms.Raise(events::StartGame());
  rooms.Send(calls::SetGameStarted());
}

void OnlinePlayerPool::SetGameStarted() {
  LogDebug("PlayerReady :: SetGameStarted");
  gameStarted = true;
}

Routine OnlinePlayerPool::StartGameTimeout() {
  co_await Seconds(kLoadingAllowedSeconds);
  LogDebug("Ready player count {}, Timeout", readyPlayerCount);
  if (gameStarted || !rooms.IsMaster()) co_return;
  LogDebug("All players ready timeout, GameStarted - {}", gameStarted);
  // The flag goes out ahead of the start, so that a late PlayerReady which completes the count
  // during the pause finds the game marked as started and raises no second StartGame.
  rooms.Send(calls::SetGameStarted());
  co_await Seconds(kPauseBeforeLateStart);
  rooms.Raise(events::StartGame());
}

}  // namespace orlimar::leads

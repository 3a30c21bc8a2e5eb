/*
 * Finds the link for a push by way of a token hash: the player's account row holds the hash, and
 * the two maps join it to a live peer. Pushes wait in a queue for each player, which DeliverHeld
 * empties as soon as a link can be found. It is tried when a device comes, when a token is
 * registered and when a push is added.
 */
#include "server/backend/push_relay.hpp"

#include "server/store/secrets.hpp"

namespace orlimar {
namespace {

using namespace backend;

constexpr std::size_t kMostHeld = 8;
constexpr std::size_t kLongestMessage = 256;

}  // namespace

void PushRelay::AddCalls(CallTable& calls) {
  calls.Add<RegisterPush>([this](const PlayerId& player, const auto& call) { Register(player, call); });
}

void PushRelay::DeviceCame(Peer& peer, std::string_view token) {
  if (token.empty()) return;
  const std::string hash = StoredForm(token);
  const std::optional<PlayerId> player = database.Text("SELECT id FROM accounts WHERE push_hash = ?", {hash});
  // Posted, not called, because the maps that DeliverHeld searches are filled only below.
  if (player) loop.Post(Guard([this, player] { DeliverHeld(*player); }));
  peerOfToken[hash] = &peer;
  tokenOfPeer[&peer] = hash;
}

void PushRelay::DeviceLeft(const Peer& peer) {
  const auto token = tokenOfPeer.extract(&peer);
  if (!token) return;
  // The device may be back on a new link before the old one is known to be dead.
  const auto current = peerOfToken.find(token.mapped());
  if (current != peerOfToken.end() && current->second == &peer) peerOfToken.erase(current);
}

void PushRelay::Send(const PlayerId& player, TextMap data) {
  commits.AfterCommit([this, player, data = std::move(data)] {
    // Even with the device linked, the push goes through the queue, so older ones leave first.
    Hold(player, {data});
    DeliverHeld(player);
  });
}

void PushRelay::Register(const PlayerId& player, const RegisterPush& call) {
  Require(!call.deviceToken.empty(), ErrorCode::kInvalidParams, "The device token is empty.");
  RequireLine(call.message, kLongestMessage);
  const std::string hash = StoredForm(call.deviceToken);
  // Takes the hash from any other account first, so that one device leads to one player.
  database.Run("UPDATE accounts SET push_hash = NULL WHERE push_hash = ?", {hash});
  database.Run("UPDATE accounts SET push_hash = ? WHERE id = ?", {hash, player});
  commits.AfterCommit([this, player] { DeliverHeld(player); });
  if (call.confirm) Send(player, {{"message", call.message}});
}

void PushRelay::Hold(const PlayerId& player, Push push) {
  std::deque<Held>& waiting = held[player];
  if (waiting.size() == kMostHeld) waiting.pop_front();
  // Each entry waits equally long, so they expire in the order they came and the one due is at the
  // front.
  const auto dropOldest = [this, player] {
    held.at(player).pop_front();
    if (held.at(player).empty()) held.erase(player);
  };
  waiting.push_back({std::move(push), loop.After(holdSeconds, dropOldest)});
}

void PushRelay::DeliverHeld(const PlayerId& player) {
  if (!held.contains(player)) return;
  const auto device =
      peerOfToken.find(database.Text("SELECT push_hash FROM accounts WHERE id = ?", {player}).value_or(""));
  // Without a link the queue stays as it is, until DeviceCame or the expiry.
  if (device == peerOfToken.end()) return;
  for (const Held& one : held.at(player)) device->second->Send(LinkMessage::Text(wire::Print(wire::Tagged(one.push))));
  held.erase(player);
}

}  // namespace orlimar

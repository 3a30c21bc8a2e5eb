/*
 * Keeps a room's players, properties and seats consistent, and builds the options for new rooms.
 * Players stay sorted by actor number: Add inserts in that order, and NextPlayer's binary search
 * depends on it. SeatOrder walks from the master through NextPlayer to lay out the seats. SeatOf
 * and SeatedPeople read the stored seats, where someone already removed from the players still
 * counts, while IsPersonAt needs both.
 */
#include "protocol/rooms/room_state.hpp"

#include <algorithm>

namespace orlimar {
namespace {

constexpr int kPublicTtlMs = 1'000;
constexpr int kHiddenTtlMs = 10'000;

}  // namespace

std::string RoomPlayer::BackendId() const {
  // Cuts at the first space, so "Guest 42" gives "42"; a nickname without a space gives an empty
  // id.
  const std::size_t space = nickname.find(' ');
  return space == nickname.npos ? std::string() : nickname.substr(space + 1);
}

RoomOptions RoomOptions::Public(const RoomGame& game) {
  return {.properties = {{kGameIdProperty, game.id}},
          .lobbyKeys = {kGameIdProperty},
          .plugin = std::string(game.plugin),
          .playerTtlMs = kPublicTtlMs};
}

RoomOptions RoomOptions::Hidden(const RoomGame& game, std::string name) {
  RoomOptions options = Public(game);
  options.name = std::move(name);
  options.playerTtlMs = kHiddenTtlMs;
  options.visible = false;
  return options;
}

const RoomPlayer* RoomState::Find(int actor) const {
  const auto found = std::ranges::find(players, actor, &RoomPlayer::actor);
  return found == players.end() ? nullptr : &*found;
}

const RoomPlayer& RoomState::NextPlayer(int actor) const {
  // With players 1, 3 and 4, actor 3 leads to 4, and actor 4 wraps to 1. The given actor need not
  // be present itself.
  const auto next = std::ranges::upper_bound(players, actor, {}, &RoomPlayer::actor);
  return next == players.end() ? players.at(0) : *next;
}

std::string RoomState::TextProperty(std::string_view key) const {
  const auto found = properties.find(key);
  const auto* text = found == properties.end() ? nullptr : std::get_if<std::string>(&found->second);
  return text ? *text : std::string();
}

RoomSeats RoomState::SeatOrder() const {
  RoomSeats order;
  const RoomPlayer* player = Find(master);
  // With players 1, 3 and 4 and master 3, the seats go to 3, 4 and 1, and the fourth stays empty.
  // Stopping at the player count keeps the walk from coming round to the master again. If the
  // master is not present, no seat gets a player.
  for (int seat = 0; player && seat < std::min(PlayerCount(), kRoomSeats); ++seat) {
    order[seat].player = *player;
    player = &NextPlayer(player->actor);
  }
  return order;
}

std::optional<int> RoomState::SeatOf(int actor) const {
  for (int seat = 0; seats && seat < kRoomSeats; ++seat) {
    const auto& player = (*seats)[seat].player;
    if (player && player->actor == actor) return seat;
  }
  return std::nullopt;
}

bool RoomState::IsPersonAt(int seat) const {
  return seats && IsRoomSeat(seat) && (*seats)[seat].player && Find((*seats)[seat].player->actor);
}

int RoomState::SeatedPeople() const {
  if (!seats) return 0;
  return static_cast<int>(std::ranges::count_if(*seats, [](const RoomSeat& seat) { return seat.player.has_value(); }));
}

void RoomState::Add(RoomPlayer player) {
  const auto place = std::ranges::upper_bound(players, player.actor, {}, &RoomPlayer::actor);
  players.insert(place, std::move(player));
}

void RoomState::Remove(int actor) {
  std::erase_if(players, [actor](const RoomPlayer& player) { return player.actor == actor; });
}

void RoomState::Rename(int actor, const std::string& nickname) {
  for (RoomPlayer& player : players) {
    if (player.actor == actor) player.nickname = nickname;
  }
  // The seats hold their own copies of the players, so the name must change there too, even for
  // someone who has left.
  if (const std::optional<int> seat = SeatOf(actor)) (*seats)[*seat].player->nickname = nickname;
}

void RoomState::Merge(const RoomProperties& changes) {
  for (const auto& [key, value] : changes) properties[key] = value;
}

}  // namespace orlimar

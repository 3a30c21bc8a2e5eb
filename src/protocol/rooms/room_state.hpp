#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "protocol/rooms/games.hpp"

namespace orlimar {

using RoomValue = std::variant<std::int32_t, std::string, bool>;
using RoomProperties = std::map<std::string, RoomValue, std::less<>>;

inline constexpr char kGameIdProperty[] = "gId";
inline constexpr char kRoomIdProperty[] = "RoomId";
// Computer players count from 0.
inline std::string BotNameProperty(int bot) { return "Bot" + std::to_string(bot) + "Name"; }
inline std::string BotPicProperty(int bot) { return "Bot" + std::to_string(bot) + "Pic"; }
inline std::string BotFlagProperty(int bot) { return "Bot" + std::to_string(bot) + "Flag"; }

struct RoomPlayer {
  // From 1, in order of arrival.
  int actor = 0;
  // A first word, which may be empty, then a space and the player's backend id. The server vouches for the id.
  std::string nickname;

  std::string FirstWord() const { return nickname.substr(0, nickname.find(' ')); }
  std::string BackendId() const;

  bool operator==(const RoomPlayer&) const = default;
  void Fields(auto& field) { field("actor", actor), field("nickname", nickname); }
};

struct RoomSeat {
  // Empty for a computer seat. A player who leaves stays named here.
  std::optional<RoomPlayer> player;

  void Fields(auto& field) { field("player", player); }
};

using RoomSeats = std::array<RoomSeat, kRoomSeats>;

struct RoomOptions {
  // Empty lets the server make one up.
  std::string name;
  int maxPlayers = kRoomSeats;
  RoomProperties properties;
  // The properties that a random search may match.
  std::vector<std::string> lobbyKeys;
  std::string plugin;
  // How long a leaver's place is kept for that account.
  int playerTtlMs = 0;
  bool visible = true;
  bool open = true;

  // A room that random searches find.
  static RoomOptions Public(const RoomGame& game);
  // A friends' or private table, found only by its name.
  static RoomOptions Hidden(const RoomGame& game, std::string name);

  void Fields(auto& field) {
    field("name", name), field("maxPlayers", maxPlayers), field("properties", properties);
    field("lobbyKeys", lobbyKeys), field("plugin", plugin), field("playerTtlMs", playerTtlMs);
    field("visible", visible), field("open", open);
  }
};

// A room as its members see it. The server holds the original, and every client a copy.
struct RoomState {
  std::string name;
  std::string plugin;
  int maxPlayers = 0;
  bool visible = true;
  bool open = true;
  RoomProperties properties;
  // The people present, by rising actor number.
  std::vector<RoomPlayer> players;
  int master = 0;
  // Frozen when the table scene is called for; departures and new masters change nothing in it.
  std::optional<RoomSeats> seats;

  int PlayerCount() const { return static_cast<int>(players.size()); }
  bool IsFull() const { return PlayerCount() >= maxPlayers; }
  // Null when that player is not present.
  const RoomPlayer* Find(int actor) const;
  // The next higher actor number, wrapping round. The room must not be empty.
  const RoomPlayer& NextPlayer(int actor) const;
  // Empty unless the property is there and is a text.
  std::string TextProperty(std::string_view key) const;

  // The master, then each next player; the seats left over are the computer's.
  RoomSeats SeatOrder() const;
  std::optional<int> SeatOf(int actor) const;
  // False for a computer seat and for one whose player has left.
  bool IsPersonAt(int seat) const;
  // How many seats went to people. Seat s from this number on is computer player s minus this number.
  int SeatedPeople() const;

  void Add(RoomPlayer player);
  void Remove(int actor);
  void Rename(int actor, const std::string& nickname);
  void Merge(const RoomProperties& changes);

  void Fields(auto& field) {
    field("name", name), field("plugin", plugin), field("maxPlayers", maxPlayers), field("visible", visible);
    field("open", open), field("properties", properties), field("players", players), field("master", master);
  }
};

}  // namespace orlimar

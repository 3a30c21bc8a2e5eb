#pragma once

#include "protocol/rooms/game_record.hpp"
#include "protocol/rooms/room_state.hpp"

// The events of an online game, each of which reaches every client of the room, the sender too.
namespace orlimar::events {

// From the master: deal the first game.
struct StartGame {
  static constexpr int kCode = 1;
};

// From the server: whoever has not sent a hand should send it now.
struct ArrangingOver {
  static constexpr int kCode = 3;
};

// From the server: a deal to replay.
struct GameDecided {
  static constexpr int kCode = 4;
  GameRecord record;
  // Nine Card only.
  std::optional<std::string> coinData;
};

// From the server: the Hazari match is over.
struct FinalScores {
  static constexpr int kCode = 6;
  std::array<int, kRoomSeats> totals{};
};

// The code of each event below is kCode plus the seat.

// From the server, for all four seats.
struct CardsDealt {
  static constexpr int kCode = 10;
  int seat = 0;
  Cards cards;
};

// From the seat's player, or from the server for a seat that it plays.
struct HandReady {
  static constexpr int kCode = 20;
  int seat = 0;
  Cards cards;
};

// From the seat's player.
struct ReplayFinished {
  static constexpr int kCode = 50;
  int seat = 0;
};

}  // namespace orlimar::events

namespace orlimar {

using GameEvent = std::variant<events::StartGame, events::ArrangingOver, events::GameDecided, events::FinalScores,
                               events::CardsDealt, events::HandReady, events::ReplayFinished>;

// An event as it travels: a code with either a content or parameters keyed by byte.
struct RoomEvent {
  struct Parameter {
    std::uint8_t key = 0;
    RoomValue value;

    void Fields(auto& field) { field("key", key), field("value", value); }
  };

  std::uint8_t code = 0;
  std::optional<RoomValue> content;
  std::vector<Parameter> parameters;

  void Fields(auto& field) { field("code", code), field("content", content), field("parameters", parameters); }
};

// Whether the code is that of a GameEvent.
bool IsGameEventCode(int code);

RoomEvent ToRoomEvent(const GameEvent& event);
// Nothing for another code, or for a payload that is malformed or does not fit the game.
std::optional<GameEvent> ReadGameEvent(const RoomEvent& event, const RoomGame& game);

}  // namespace orlimar

#pragma once

#include "base/random.hpp"
#include "net/timers.hpp"
#include "protocol/rooms/events.hpp"
#include "server/rooms/room_settings.hpp"

namespace orlimar {

// Deals, times, judges and scores the games of one room, and plays every seat that has no person. It trusts the room
// to say truly which seat an event came from, and nothing else.
class GamePlugin {
 public:
  // What the plug-in needs of its room.
  class Table {
   public:
    virtual ~Table() = default;
    virtual bool IsPersonAt(int seat) const = 0;
    virtual void Announce(const GameEvent& event) = 0;
    // Ends the player's connection. SeatLeft follows later.
    virtual void Drop(int seat) = 0;
  };

  GamePlugin(const RoomGame& game, const RoomSettings& settings, Timers& timers, Random& random, Table& table)
      : rules(game.rules), settings(settings), timers(timers), random(random), table(table) {}

  // Each of these passes the event on if it counts, and ignores it if it is a repeat, out of turn or a cheat.
  void Start();
  void TakeHand(const events::HandReady& hand);
  void TakeReplayFinished(int seat);

  void SeatLeft(int seat);

 private:
  enum class Phase { kWaiting, kArranging, kReplaying, kOver };

  struct Seat {
    Cards hand;
    bool ready = false;
    // The moment at which a computer player in this seat would have been ready has passed.
    bool thinkingOver = false;
    bool replayed = false;
  };

  // Ends the timers of the phase before.
  void Enter(Phase next);
  void Deal();
  void EndThinking(int seat);
  void EndArranging();
  void ArrangeFor(int seat);
  void MarkReady(int seat);
  void Judge();
  bool IsAwaited(int seat) const;
  void GoOnIfAllReplayed();

  const LeadGame& rules;
  const RoomSettings& settings;
  Timers& timers;
  Random& random;
  Table& table;

  Phase phase = Phase::kWaiting;
  std::optional<Tracked> phaseLife;
  std::array<Seat, kRoomSeats> seats;
  std::array<int, kRoomSeats> totals{};
  int starter = 0;
};

}  // namespace orlimar

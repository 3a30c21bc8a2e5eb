#pragma once

#include <fmt/format.h>

#include <list>

#include "platform/rooms/room_client.hpp"
#include "support/room_server.hpp"

namespace orlimar {

// A room client that writes down what it hears, a line each.
class Guest : public RoomClient {
 public:
  Guest(Connector& connector, const Clock& clock, const std::string& id)
      : RoomClient(connector, clock,
                   [id] {
                     return RoomEndpoint{kBuiltInAddress, OpenDirectory::SessionOf(id)};
                   }),
        id(id) {
    SetNickname("Name " + id);
    disconnected.Connect(*this, [this](auto cause) { Note(cause == DisconnectCause::kOther ? "dropped" : "hung up"); });
    joinedLobby.Connect(*this, [this] { Note("lobby"); });
    createdRoom.Connect(*this, [this] { Note("created"); });
    joinedRoom.Connect(*this, [this] { Note("joined"); });
    for (auto* failed : {&createRoomFailed, &joinRandomFailed, &joinRoomFailed}) {
      failed->Connect(*this, [this](const std::string& reason) { Note(reason); });
    }
    playerEntered.Connect(*this, [this](const RoomPlayer& player) { Note("entered " + player.BackendId()); });
    playerLeft.Connect(*this, [this](const RoomPlayer& player, bool wasMaster) {
      Note(fmt::format("left {}{}{}", player.BackendId(), wasMaster ? " as master" : "", IsMaster() ? ", I lead" : ""));
    });
    masterSwitched.Connect(*this, [this](const RoomPlayer& player) { Note("master " + player.BackendId()); });
    seatLeft.Connect(*this, [this](int seat, const RoomPlayer&) { Note(fmt::format("seat {} left", seat)); });
    eventReceived.Connect(*this, [this](const RoomEvent& event) { Note(fmt::format("event {}", event.code)); });
    NoteCalls(std::type_identity<RoomCall>());
  }

  // Since the last call.
  std::vector<std::string> Heard() { return std::exchange(heard, {}); }

  const std::string id;

 private:
  void Note(std::string line) { heard.push_back(std::move(line)); }

  template <typename... Calls>
  void NoteCalls(std::type_identity<std::variant<Calls...>>) {
    const auto note = [this](const auto& call, const RoomPlayer& sender) {
      Note(fmt::format("{} from {}", call.kType, sender.BackendId()));
    };
    (On<Calls>(*this, note), ...);
  }

  std::vector<std::string> heard;
};

// A server and its clients on one virtual clock.
class RoomWorld {
 public:
  static constexpr double kFrame = 0.02;

  explicit RoomWorld(std::uint64_t seed = 1) : server(clock, seed) { connector.UseBuiltIn(server.loop, server.router); }

  // Connected, as "P1", "P2" and so on unless an id is given.
  Guest& Arrive(const std::string& id = "") {
    Guest& guest = guests.emplace_back(connector, clock, id.empty() ? fmt::format("P{}", guests.size() + 1) : id);
    guest.Connect();
    Settle();
    return guest;
  }

  // New guests in one hidden room, the first being its master, with nothing heard yet.
  template <std::size_t count>
  std::array<Guest*, count> Gather(const RoomGame& game = kHazariRoom, const std::string& name = "ROOM") {
    std::array<Guest*, count> party;
    for (Guest*& guest : party) {
      guest = &Arrive();
      &guest == party.data() ? guest->CreateRoom(RoomOptions::Hidden(game, name)) : guest->JoinRoom(name);
      Settle();
    }
    ForgetHeard();
    return party;
  }

  // Seats the master's room, and starts everybody's table.
  void SitDown(Guest& master) {
    master.Send(calls::LoadGameScene());
    Settle();
    for (Guest& guest : guests) guest.StartTable();
    ForgetHeard();
  }

  // A client that sends whatever it is told to, in the room "ROOM".
  RoomLink& Intruder(const std::string& id) {
    RoomLink& link = intruders.emplace_back(connector, clock);
    link.opened.Connect(life, [&link, id] { link.Send(rooms::Connect{"Name " + id}); });
    link.Open({kBuiltInAddress, OpenDirectory::SessionOf(id)});
    Settle();
    link.Send(rooms::JoinRoom{"ROOM"});
    Settle();
    return link;
  }

  // Lets every message and its consequences arrive, in no time.
  void Settle() {
    for (bool busy = true; busy;) {
      server.loop.Step();
      const auto tasks = mainLoop.TakeAll();
      for (const auto& task : tasks) task();
      busy = !tasks.empty();
    }
  }

  void Wait(double seconds, double step = kFrame) {
    Settle();
    for (long left = std::lround(seconds / step); left > 0; --left) {
      clock.Advance(step);
      Settle();
      for (Guest& guest : guests) guest.Update();
      frame.Raise();
    }
  }

  void ForgetHeard() {
    for (Guest& guest : guests) guest.Heard();
  }

  ManualClock clock;
  TaskQueue mainLoop;
  RoomServer server;
  Connector connector{mainLoop};
  std::list<Guest> guests;
  std::list<RoomLink> intruders;
  Signal<> frame;
  Tracked life;
};

}  // namespace orlimar

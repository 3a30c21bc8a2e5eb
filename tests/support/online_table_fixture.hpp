/*
 * Puts the app and simulated people into one online room and plays deals there. The mates' clients
 * are updated as the driver ends a frame, so the helpers wait by running frames. Gather comes
 * first: it chooses the game, fills the room and starts recording events and results. OpenTable
 * then shows the app's table, the mates start theirs, and PressReady plays one deal; SitDown does
 * all but the last.
 */
#pragma once

#include <list>

#include "account/session.hpp"
#include "kit/online/mp_config.hpp"
#include "platform/rooms/room_client.hpp"
#include "platform/telemetry/telemetry.hpp"
#include "rules/leads/arrangement.hpp"
#include "support/paid_table_fixture.hpp"

namespace orlimar {

// Somebody else in the room, without a screen. Once at the table they answer each deal and replay at once.
class TableMate : public Tracked {
 public:
  TableMate(Driver& driver, const std::string& name)
      : account(driver.clock, driver.app.mainLoop, *driver.app.online.connector, kBuiltInAddress, folder / "journal"),
        rooms(*driver.app.online.connector, driver.clock, [this] {
          // Asked for when needed, since this is built before the login that the session headers
          // come from.
          return RoomEndpoint{account.ServerAddress(), account.SessionHeaders()};
        }) {
    driver.app.stage.frameEnded.Connect(*this, [this] {
      account.Update();
      rooms.Update();
    });
    account.Call(backend::LoginWithCustomId{"device of " + name}, [this, name](const auto&) {
      rooms.SetNickname(name + " " + account.PlayerId());
      rooms.Connect();
    });
    // Deals to other seats are ignored. The copy is put in order in place, then sent back as this
    // seat's hand.
    rooms.On<events::CardsDealt>(*this, [this](events::CardsDealt deal) {
      if (deal.seat != rooms.LocalSeat()) return;
      ArrangeBest(GameOfPlugin(rooms.CurrentRoom()->plugin)->rules, deal.cards);
      rooms.Raise(events::HandReady{deal.seat, deal.cards});
    });
    rooms.On<events::GameDecided>(*this, [this] { rooms.Raise(events::ReplayFinished{*rooms.LocalSeat()}); });
  }

  // As a table that has loaded does. In the master's place it also starts the game.
  void StartTable() {
    rooms.StartTable();
    rooms.IsMaster() ? rooms.Raise(events::StartGame()) : rooms.Send(calls::PlayerReady());
  }

 private:
  // Stands before the account, whose journal lies in it: members are made in this order and
  // destroyed in reverse.
  TempFolder folder;

 public:
  BackendClient account;
  RoomClient rooms;
};

// An online Hazari or Nine Card table, reached as matchmaking leaves it.
class OnlineTableTest : public PaidTableTest {
 protected:
  void TearDown() override {
    // The mates refer to the driver, which the base class destroys.
    mates.clear();
    PaidTableTest::TearDown();
  }

  // Fills a room, with the app at `ownSeat`, and freezes its seats.
  void Gather(GameType game, int people = 1, int ownSeat = 0, int coins = kCoins) {
    config = &ConfigOf(game);
    Choose(game, coins);
    Use<Telemetry>().eventLogged.Connect(listener, [this](const TelemetryEvent& event) { logged.push_back(event); });
    Rooms().On<events::GameDecided>(listener, [this](const auto& decided) { records.push_back(decided.record); });
    Rooms().SetNickname("Me " + Use<BackendClient>().PlayerId());
    Rooms().Connect();

    // With 3 people and the app at seat 1, Mate0 creates the room, the app joins and Mate2
    // follows, so mates holds seats 0 and 2. Each is in before the next one asks, which keeps the
    // order. ownSeat must be below people, or the app never joins.
    RoomClient* master = nullptr;
    for (int seat = 0; seat < people; ++seat) {
      // A list keeps its elements in place as it grows, so master and the mates' own callbacks
      // stay valid.
      RoomClient& rooms = seat == ownSeat ? Rooms() : mates.emplace_back(*driver, "Mate" + std::to_string(seat)).rooms;
      Await(3, [&] { return rooms.IsConnected(); });
      master ? rooms.JoinRoom("room") : rooms.CreateRoom(RoomOptions::Hidden(config->room, "room"));
      Await(3, [&] { return rooms.InRoom(); });
      if (!master) master = &rooms;
    }
    master->SetProperties({{kRoomIdProperty, "first-id"}});
    master->Send(calls::LoadPrivateGameScene());
    Await(3, [&] { return Rooms().LocalSeat().has_value(); });
  }

  void OpenTable() { Open(config->SceneName); }

  void SitDown(GameType game, int people = 1, int ownSeat = 0, int coins = kCoins) {
    Gather(game, people, ownSeat, coins);
    OpenTable();
    for (TableMate& mate : mates) mate.StartTable();
  }

  // Sends the hand as dealt, and returns as the replay begins.
  GameRecord PressReady() {
    // Counted before the tap, so that the record of an earlier deal does not end the wait.
    const std::size_t before = records.size();
    driver->TapWhenReady(20, "play");
    Await(25, [&] { return records.size() > before; });
    return records.back();
  }

  void Await(double seconds, const std::function<bool()>& condition) {
    if (!driver->WaitUntil(seconds, condition)) throw DriveError("waited in vain");
  }

  int OnServer(const char* currency) {
    driver->Wait(0.2);
    std::optional<int> amount;
    Use<BackendClient>().Call(backend::GetInventory{},
                              [&](const auto& inventory) { amount = inventory->currencies.at(currency); });
    Await(3, [&] { return amount.has_value(); });
    return *amount;
  }

  std::vector<TelemetryEvent> Logged(std::string_view name) const {
    std::vector<TelemetryEvent> found = logged;
    std::erase_if(found, [&](const TelemetryEvent& event) { return event.name != name; });
    return found;
  }

  RoomClient& Rooms() { return Use<RoomClient>(); }

  // In seat order.
  std::list<TableMate> mates;
  std::vector<GameRecord> records;

 private:
  const MpConfig* config = nullptr;
  std::vector<TelemetryEvent> logged;
  Tracked listener;
};

inline std::int64_t NumberIn(const TelemetryEvent& event, std::string_view key) {
  return std::get<std::int64_t>(event.Find(key) ? *event.Find(key) : EventParameter::Value());
}

// A missing key is replaced by a number, so std::get throws, as it does for a value of another
// type, and no empty text passes for a logged one.
inline std::string TextIn(const TelemetryEvent& event, std::string_view key) {
  return std::get<std::string>(event.Find(key) ? *event.Find(key) : EventParameter::Value(0.0));
}

}  // namespace orlimar

#pragma once

#include "games/leads/online/game_simulator.hpp"

namespace orlimar::leads {

// Hands each of the room's events to the part of the table that it concerns. It keeps no state.
class PhotonServerEvents : public Component {
 public:
  PhotonServerEvents(Node& node, OnlinePlayerPool& pool, MpUiManager& screen, GameSimulator& simulator,
                     MpEvents& analytics);

 private:
  template <typename Event>
  void Listen() {
    Use<RoomClient>().On<Event>(*this, [this](const Event& event) { OnEvent(event); });
  }

  void OnEvent(const events::CardsDealt& deal);
  void OnEvent(const events::HandReady& hand);
  void OnEvent(const events::ArrangingOver&);
  void OnEvent(const events::GameDecided& decided);
  void OnEvent(const events::FinalScores& scores);

  OnlinePlayerPool& pool;
  MpUiManager& screen;
  GameSimulator& simulator;
  MpEvents& analytics;
};

}  // namespace orlimar::leads

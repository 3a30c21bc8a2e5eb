/*
 * Seats one player per visual and ties poker to the shared match code. PokerPlayerPool makes the
 * players. PokerGameController leaves the final scoring empty and refuses a second game, since the
 * hands repeat inside one PokerGame.
 */
#pragma once

#include "base/log.hpp"
#include "games/poker/poker_player.hpp"
#include "kit/match/game_controller.hpp"

// What the match skeleton needs to seat the players and start PokerGame.
namespace orlimar::poker {

using PokerDeck = Deck;

class PokerPlayerPool : public PlayerPool {
 public:
  PokerPlayerPool(Node& node, PokerRound& round, PokerPlayerVisuals playerVisuals)
      : PlayerPool(node), round(round), playerVisuals(std::move(playerVisuals)) {}

  void InitAllPlayers() override {
    for (const auto& visual : playerVisuals) {
      // The first visual goes to the client and the rest to computer players, so the order of
      // playerVisuals matters.
      AddPlayer<PokerPlayer>(players.empty() ? PlayerType::CLIENT : PlayerType::AI, visual->view.cards, round, *visual);
    }
  }

 private:
  PokerRound& round;
  PokerPlayerVisuals playerVisuals;
};

class PokerGameController : public GameController {
 public:
  using GameController::GameController;

 private:
  void OnGameControllerInitialized() override {
    GameController::OnGameControllerInitialized();
    LogDebug("PokerGameController initialized");
  }
  bool ProceedToNextGame() override { throw std::logic_error("a poker table plays one game without end"); }
  void FinalScoreCalculation() override {}
};

}  // namespace orlimar::poker

#pragma once

#include "games/rummy/game_manager.hpp"
#include "lobby/lobby_fixture.hpp"

namespace orlimar::rummy {

// Plays the person's seat by real input.
class RummyTest : public LobbyTest {
 protected:
  static IndianRummyGameManager& Table() { return *IndianRummyGameManager::Instance(); }
  static PersonSeat& Person() { return Table().person; }
  static const IndianRummyDeck& Deck() { return Table().piles.Deck(); }
  static CardView& ViewOf(IndianRummyCard card) { return Table().piles.ViewOf(card); }

  // On the strip of a hand card that its neighbour leaves free.
  static Vec2 GripOf(IndianRummyCard card) { return ViewOf(card).CanvasPosition() + Vec2(-30, 20); }
  Vec2 ClosedPile() { return driver->Get("closed_pile").CanvasPosition(); }
  Vec2 OpenPile() { return driver->Get("open_pile").CanvasPosition(); }

  void Select(GroupView cards) {
    for (IndianRummyCard card : cards) driver->Tap(GripOf(card));
  }
  // False if the game ends first.
  bool AwaitOwnTurn() {
    EXPECT_TRUE(driver->WaitUntil(40, [] { return Person().MayDraw() || Table().IsGameOver(); }));
    return !Table().IsGameOver();
  }
  void Draw(Vec2 pile) {
    driver->Tap(pile);
    driver->Wait(0.6);
  }
};

}  // namespace orlimar::rummy

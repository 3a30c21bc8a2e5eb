#pragma once

#include "lobby/doors/arena_view.hpp"

namespace orlimar {

// The choice of table for Hazari or Nine Card. While it is open the game's door stands lit beside it.
class Arena : public Component {
 public:
  Arena(Node& root, GameType game, Button& door);

  void Open();
  void Close();

  // The arrows. They write the cost into the game's offline profile, and mark the table that Play stands for.
  void IncreaseCoinText() { Step(1); }
  void DecreaseCoinText() { Step(-1); }

  Signal<const GameProfileButton&> tableChosen;

 private:
  void Start() override { Choose(0); }
  void Step(int steps);
  void Choose(int table);

  GameType game;
  Button& door;
  Vec2 doorPlace;
  ArenaView view;
  int chosen = 0;
};

}  // namespace orlimar

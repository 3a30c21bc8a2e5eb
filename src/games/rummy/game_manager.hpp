#pragma once

#include "games/rummy/input_manager.hpp"
#include "games/rummy/ui_manager.hpp"

namespace orlimar::rummy {

// One deal, from the ante to the scoreboard. Another deal is another load of the scene.
class IndianRummyGameManager : public Singleton<IndianRummyGameManager> {
 public:
  // `seats` take part, the person's first.
  IndianRummyGameManager(Node& root, const TableView& view, IndianRummyDeck deck, const std::vector<int>& seats);

  const std::vector<IndianRummyPlayer*>& Players() const { return players; }
  // The wild joker has been shown.
  bool IsGameStart() const { return isGameStart; }
  bool IsGameOver() const { return isGameOver; }

  Piles& piles;
  PersonSeat& person;

 private:
  void Start() override;
  void OnDestroy() override;

  Routine Open();
  Routine ChipsMove();
  Routine CardDistribution();
  Routine SetJokerCard();
  void PlayerTurn();
  void GameOverNow() { isGameOver = true; }
  void OnPersonWon();

  TableView view;
  IndianRummyProfileMenu& menu;
  IndianRummyInputManager& input;
  IndianRummyUIManager& screens;
  std::vector<IndianRummyPlayer*> players;
  // Whose turn starts next, as an index into `players`.
  int currentPlayer = 0;
  int totalChips = 0;
  bool isGameStart = false;
  bool isGameOver = false;
};

}  // namespace orlimar::rummy

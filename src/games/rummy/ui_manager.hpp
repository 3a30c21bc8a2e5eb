#pragma once

#include "games/rummy/profile_menu.hpp"
#include "games/rummy/result_view.hpp"

namespace orlimar::rummy {

// The end of a deal: the verdict, the pot's flight to the winner, and the game-over menu.
class IndianRummyUIManager : public Component {
 public:
  IndianRummyUIManager(Node& node, ResultView result, const TableView& table, IndianRummyProfileMenu& menu);

  // Pays the person the pot if theirs is the lowest score.
  Routine ShowScoreBoard(std::vector<IndianRummyPlayer*> players, int totalChips);

 private:
  void ShowVerdict(bool personWon);
  void GameOverShow(const std::vector<IndianRummyPlayer*>& playerScoresList);

  ResultView view;
  TableView table;
  IndianRummyProfileMenu& menu;
};

}  // namespace orlimar::rummy

#pragma once

#include "games/teen_patti/displays/messages.hpp"
#include "games/teen_patti/displays/pot.hpp"
#include "games/teen_patti/displays/seat_presenter.hpp"
#include "games/teen_patti/displays/stack_display.hpp"
#include "games/teen_patti/displays/table_panels.hpp"
#include "games/teen_patti/match/player.hpp"
#include "games/teen_patti/turns/computer_turn.hpp"
#include "games/teen_patti/turns/person_turn.hpp"
#include "games/teen_patti/turns/refill.hpp"
#include "games/teen_patti/turns/side_show.hpp"

namespace orlimar::teen_patti {

// The front of the table: what the match sees of the displays, and where it hands in each turn.
class TeenPattieUIManager : public Singleton<TeenPattieUIManager> {
 public:
  using Action = std::function<void()>;

  TeenPattieUIManager(Node& node, TableView tableView);

  void RegisterPlayers(std::vector<TeenPattiePlayer*> players) { playerList = std::move(players); }
  TeenPattiePlayer& Person() const { return *playerList.at(kPerson); }
  std::vector<SeatHand> Hands() const;
  // The previous active seat. With none left it logs an error and answers kNoSeat.
  int WishedPlayerIndex(int seat) const;
  // What the seat's stake depends on at this moment.
  Turn TurnOf(int seat) const;

  // Opens the seat's turn. `callback` is called once when it is over, unless it ends in a show or a time-out.
  void ExposeBid(int pIndex, Action callback);
  void PassTheCall(int pIndex, const Action& callback);

  void SetTurnIndicator(bool shown) const { view.TurnIndicator.SetActive(shown); }
  // Sets the table up afresh.
  static void GoBackToMainMenu();

  const TableView view;
  std::vector<TeenPattiePlayer*> playerList;
  TableMessages& messages;
  SeatPresenter& seats;
  StackDisplay& stack;
  Pot& pot;
  TablePanels& panels;
  PersonTurn& person;
  ComputerTurn& computer;
  SideShow& sideShow;
  Refill& refill;
};

}  // namespace orlimar::teen_patti

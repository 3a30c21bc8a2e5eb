/*
 * Joins the table's parts and answers their questions about the seats. Each part is a component on
 * the same node and gets this object and the view, through which it reaches the others. A turn
 * enters by ExposeBid and goes to the computer's or the person's part, and the state a stake
 * depends on is read back through TurnOf.
 */
#include "games/teen_patti/ui_manager.hpp"

#include "base/log.hpp"
#include "services/scenes/scene_loader.hpp"

namespace orlimar::teen_patti {

// Members are built in the order of the header, so view is ready for the parts, but a part's
// constructor must not use a part declared after it.
TeenPattieUIManager::TeenPattieUIManager(Node& node, TableView tableView)
    : Singleton(node),
      view(std::move(tableView)),
      messages(node.AddComponent<TableMessages>(*this, view)),
      seats(node.AddComponent<SeatPresenter>(*this, view)),
      stack(node.AddComponent<StackDisplay>(*this, view)),
      pot(node.AddComponent<Pot>(*this, view)),
      panels(node.AddComponent<TablePanels>(*this, view)),
      person(node.AddComponent<PersonTurn>(*this, view)),
      computer(node.AddComponent<ComputerTurn>(*this, view)),
      sideShow(node.AddComponent<SideShow>(*this, view)),
      refill(node.AddComponent<Refill>(*this, view)) {}

std::vector<SeatHand> TeenPattieUIManager::Hands() const {
  std::vector<SeatHand> hands;
  for (const TeenPattiePlayer* player : playerList) hands.push_back({player->GetCards(), player->isPacked});
  return hands;
}

int TeenPattieUIManager::WishedPlayerIndex(int seat) const {
  const int previous = teen_patti::WishedPlayerIndex(Hands(), seat);
  if (previous == kNoSeat) LogError("No seat before seat {} is still in the hand", seat);
  return previous;
}

// Needs another active seat, since afterBlind is looked up at the one found before this seat.
Turn TeenPattieUIManager::TurnOf(int seat) const {
  return {.chaal = view.bidPanel.GetCurrentChaal(),
          .isBlind = playerList.at(seat)->isBlind,
          .afterBlind = playerList.at(WishedPlayerIndex(seat))->isBlind,
          .isDouble = playerList.at(seat)->isDouble};
}

void TeenPattieUIManager::ExposeBid(int pIndex, Action callback) {
  if (playerList.at(pIndex)->playerType == PlayerType::AI) return computer.Begin(pIndex, std::move(callback));
  person.Begin(std::move(callback));
}

void TeenPattieUIManager::PassTheCall(int pIndex, const Action& callback) {
  playerList.at(pIndex)->isPacked = true;
  callback();
}

// Reloads the current scene; the lobby is loaded by Refill::LoadMainmenu.
void TeenPattieUIManager::GoBackToMainMenu() { SceneLoader::Instance()->ReloadCurrentGameScene(); }

}  // namespace orlimar::teen_patti

/*
 * Ties the person's buttons and chip count to the state of the hand. The seat's changed and
 * turnStarted signals refresh the buttons; a click on the group button goes back to the seat,
 * which raises changed once it has regrouped.
 */
#include "games/rummy/profile_menu.hpp"

#include "account/coins/coin_system.hpp"
#include "base/log.hpp"
#include "games/rummy/stakes.hpp"
#include "kit/feedback/table_sounds.hpp"

namespace orlimar::rummy {

IndianRummyProfileMenu::IndianRummyProfileMenu(Node& node, MenuView view, PersonSeat& player)
    : Component(node), view(view), player(player) {
  view.GroupButton.OnClick(*this, [this] { GroupPass(); });
  view.DropButton.OnClick(*this, DropPass);
  view.DiscardButton.OnClick(*this, [this] { DiscardPass(); });
  view.ShowButton.OnClick(*this, [this] { ShowPass(); });
  player.changed.Connect(*this, [this] { ProfileButtonUpdate(); });
  player.turnStarted.Connect(*this, [this] { RealPlayerTurn(); });
  // The buttons stay off until the seat first raises changed, which is when the dealt hand is
  // sorted.
  DeactiveAllButton();
}

void IndianRummyProfileMenu::Start() { view.chipText.SetAmount(CoinSystem::Instance()->GetBalance()); }

void IndianRummyProfileMenu::ChipsUpdate(int delta) {
  CoinSystem& wallet = *CoinSystem::Instance();
  // DeductCoins takes a positive amount, so a delta of -50 takes 50. A zero delta just refreshes
  // the count.
  if (delta < 0) wallet.DeductCoins(-delta);
  if (delta > 0) wallet.AddCoins(delta, true);
  view.chipText.CountTo(wallet.GetBalance());
}

void IndianRummyProfileMenu::ProfileButtonUpdate() {
  ScoreTextUpdate(player.Score());
  if (player.IsFrozen()) return DeactiveAllButton();
  // While a drawn card flies the seat holds 14 cards, but one is in no group yet. Discarding waits
  // until it lands and changed is raised again.
  const bool mayDiscard = player.HasDrawn() && !player.IsCardMoving();
  const Actions allowed = AllowedActions(player.SelectCards(), mayDiscard, player.Score());
  view.DropButton.SetInteractable(true);
  view.GroupButton.SetInteractable(allowed.group);
  view.DiscardButton.SetInteractable(allowed.discard);
  view.ShowButton.SetInteractable(allowed.show);
  CardGlowActive(player.MayDraw());
}

void IndianRummyProfileMenu::RealPlayerTurn() {
  ProfileButtonUpdate();
  PlayTableSound(TableSound::CLIENT_TURN);
}

void IndianRummyProfileMenu::SuspendForDrag() {
  // Nothing has to turn these back on by hand: laying the cards out at the end of the drag raises
  // changed, which sets them afresh.
  view.DiscardButton.SetInteractable(false);
  view.GroupButton.SetInteractable(false);
}

void IndianRummyProfileMenu::DeactiveAllButton() {
  for (Button* button : {&view.DropButton, &view.GroupButton, &view.DiscardButton, &view.ShowButton}) {
    button->SetInteractable(false);
  }
  CardGlowActive(false);
}

void IndianRummyProfileMenu::GroupPass() {
  if (player.IsCardMoving()) return;
  player.CreateGroup();
  PlayTableSound(TableSound::CARD_SORT);
}

void IndianRummyProfileMenu::DropPass() {
  LogDebug("DropPass()");
  RestartTable();
}

}  // namespace orlimar::rummy

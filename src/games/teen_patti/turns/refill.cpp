/*
 * Keeps a turn or a boot waiting while the person gets new chips. Hold stores the action with the
 * function that will go on with it; the refill button or an advert then goes through AddStack,
 * which raises the stack, closes the panels and gives the action up. A person who cannot afford a
 * refill is sent to the lobby instead.
 */
#include "account/coins/coin_system.hpp"
#include "games/teen_patti/ui_manager.hpp"
#include "services/adverts/ad_manager.hpp"
#include "services/scenes/scene_loader.hpp"
#include "services/toast/toast.hpp"

namespace orlimar::teen_patti {
namespace {

constexpr float kPauseBeforeLeaving = 1.5f;
constexpr float kBriefToastSeconds = 0.5f;

}  // namespace

Refill::Refill(Node& node, TeenPattieUIManager& ui, const TableView& view)
    : TablePart(node, ui, view), panel(node.AddComponent<RefillPanel>()) {
  panel.refillChosen.Connect(*this, [this] { OnRefillButtonClick(); });
  view.RewardPanel.yes.OnClick(*this, [this] { YesAd(); });
  view.RewardPanel.no.OnClick(*this, [this] { NoAd(); });
}

void Refill::EnableRewardPanel(Action callback) {
  Hold(std::move(callback), [this](Action turn) { ui.person.ShowBidUI(std::move(turn)); });
}

void Refill::HoldBoot(Action boot) {
  Hold(std::move(boot), [](const Action& held) { held(); });
}

void Refill::Hold(Action held, std::function<void(Action)> goOn) {
  _mHoldAction = std::move(held);
  resume = std::move(goOn);
  if (RefillPanel::CanAfford(ui.Person().playerChips)) return panel.ShowRefillPanel();
  ShowToast("Out of coin going back to lobby");
  After(kPauseBeforeLeaving, LoadMainmenu);
}

void Refill::OnRefillButtonClick() {
  if (!panel.IsOpen()) return;
  // AddStack runs first, as the argument, so the chips and the closed panel are in place before
  // play goes on.
  resume(AddStack());
}

void Refill::WatchAd() {
  GrantForAdvert([this](Action held) { resume(std::move(held)); });
}

void Refill::ReWatchAd() {
  GrantForAdvert([](const Action& turn) { turn(); });
}

void Refill::GrantForAdvert(std::function<void(Action)> goOn) {
  if (!_mHoldAction) return;
  auto reward = Guard([this, goOn] {
    // The advert may finish after the hold has been settled another way, or report twice. AddStack
    // empties _mHoldAction, so a second pass adds no coins.
    if (!_mHoldAction) return;
    CoinSystem::Instance()->AddCoins(playerCoins, false);
    goOn(AddStack());
  });
  AdManager& adverts = *AdManager::Instance();
  if (adverts.LoadRewardedAd())
    return adverts.ShowRewardedAd(reward, [] { ShowToast("Reward Video Closed ", kBriefToastSeconds); });
  ShowToast("Reward Video Not Available ", kBriefToastSeconds);
  reward();
}

Refill::Action Refill::AddStack() {
  ui.Person().playerChips = RefillPanel::RefilledStack(ui.Person().playerChips);
  ui.stack.UpdateClientPlayerAmountInUI("", false);
  panel.HideRefillPanel();
  view.RewardPanel.dialog.SetActive(false);
  // std::exchange leaves an empty function behind, which a plain move does not promise.
  return std::exchange(_mHoldAction, {});
}

void Refill::NoAd() {
  view.RewardPanel.dialog.SetActive(false);
  LoadMainmenu();
}

void Refill::LoadMainmenu() { SceneLoader::Instance()->LoadMainMenu(); }

}  // namespace orlimar::teen_patti

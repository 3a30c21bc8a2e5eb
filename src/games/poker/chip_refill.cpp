/*
 * Gives a player who has run out of chips a new stack, then raises the signal that lets the table
 * deal again. The refill button and a watched advert both end in ReInitializeClient, which does
 * the work in timed steps. HideGetMoreChips stands apart and only clears away an offer that is
 * open.
 */
#include "games/poker/chip_refill.hpp"

#include "base/log.hpp"
#include "games/poker/poker_player.hpp"
#include "services/adverts/ad_manager.hpp"
#include "services/services.hpp"

namespace orlimar::poker {
namespace {

constexpr float kPauseAfterRefill = 1.5f;
constexpr float kNextHandDelay = 8;
constexpr float kOfferHiddenY = -700;
constexpr float kOfferDropSeconds = 0.2f;
constexpr float kCoverFadeSeconds = 0.1f;

}  // namespace

ChipRefill::ChipRefill(Node& root, PokerRound& round)
    : Component(root), round(round), panel(root.AddComponent<RefillPanel>(true)) {
  panel.refillChosen.Connect(*this, [this] { OnRefillButtonClick(); });
  panel.advertChosen.Connect(*this, [this] { ShowRewardVideo(); });
}

void ChipRefill::ShowRefillChipsPanel() {
  if (RefillPanel::CanAfford(round.User(kOwnSeat).GetPlayerChipsValue())) return panel.ShowRefillPanel();
  ShowToast("Out of coin. Going back to lobby");
  SceneLoader::Instance()->LoadMainMenu();
}

void ChipRefill::ShowRewardVideo() {
  AdManager& adverts = *AdManager::Instance();
  // The reward arrives later through the guarded callback and starts the same refill as the
  // button. With no advert to show, the player gets a toast and the refill all the same.
  if (adverts.LoadRewardedAd()) return adverts.ShowRewardedAd(Guard([this] { UserEarnedReward(); }), {});
  ShowToast("Sorry, ad not available now. Try Later!");
  OnRefillButtonClick();
}

void ChipRefill::RewardedVideoAdResult(bool complete) { complete ? OnRefillButtonClick() : LogError("ExitGame"); }

Routine ChipRefill::ReInitializeClient() {
  PokerPlayer& player = round.User(kOwnSeat);
  // A player who still has chips needs no refill, so a second request that comes after the new
  // stack has arrived ends here.
  if (player.GetPlayerChipsValue() > 0) co_return;
  round.ShowPlayerAction({"Reinitializing Table for you", "আপনার জন্য টেবিল আবার সাজানো হচ্ছে"});
  player.ReinitializePlayerAfterRefill();
  panel.HideRefillPanel();
  // The two waits add up: refilled is raised 9.5 s after the new stack is given, with the betting
  // reset 1.5 s into that time.
  co_await Seconds(kPauseAfterRefill);
  round.betting.ReinitializeVariables();
  co_await Seconds(kNextHandDelay);
  refilled.Raise();
}

Routine HideGetMoreChips(Handle<Node> getMoreChipsPanel, Handle<Node> restartPanel) {
  if (!getMoreChipsPanel->IsActive()) co_return;
  co_await MoveYTo(*getMoreChipsPanel, kOfferHiddenY, kOfferDropSeconds).Ease(ease::Linear);
  // This fade is not awaited, so the cover lets taps through at once, while it is still fading.
  FadeTo(*restartPanel, 0, kCoverFadeSeconds).Ease(ease::Linear);
  restartPanel->SetTouchable(false);
  getMoreChipsPanel->SetActive(false);
}

}  // namespace orlimar::poker

/*
 * Runs the parts of an online table screen that don't depend on the game. On start it publishes
 * the player's status, shows the waiting sign and begins a single countdown for the first cards;
 * HideLoadingAnim marks their arrival, and without it the match moves to the offline scene. During
 * play it keeps each seat's combination name until the lead's winner is shown, which may also set
 * off a gift.
 */
#include "games/leads/online/mp_ui_manager.hpp"

#include "games/leads/online/waiting_sign.hpp"
#include "kit/gifts/gift_manager.hpp"
#include "platform/rooms/room_client.hpp"
#include "rules/leads/combination.hpp"
#include "services/presence/online_status_manager.hpp"
#include "services/scenes/scene_loader.hpp"

namespace orlimar::leads {
namespace {

constexpr float kCardGivenWaitSeconds = 15;

constexpr int kGiftOdds = 20;
constexpr int kGiftDraw = 7;
constexpr int kComputerGifts = 5;

}  // namespace

MpUiManager::MpUiManager(Node& node, OnlineTable table)
    : Component(node), table(std::move(table)), loadingAnim(Hidden(AddWaitingSign(node))) {}

void MpUiManager::Start() {
  OnlineStatusManager::Instance()->UpdateStatus(table.description.presence);
  ShowLoadingAnimForCardDelay();
  StartRoutine(RemoveFromGameIfCardsNotGiven());
}

void MpUiManager::HideLoadingAnim() {
  cardsGiven = true;
  loadingAnim.SetActive(false);
}

bool MpUiManager::IsClosing() const {
  // Either sign is enough: another scene has become current, or the room connection is down.
  return SceneLoader::Instance()->GetCurrentSceneName() != table.description.config.SceneName ||
         !Use<RoomClient>().IsConnected();
}

Routine MpUiManager::RemoveFromGameIfCardsNotGiven() {
  co_await Seconds(kCardGivenWaitSeconds);
  // The wait is not cancelled when cards come, so both conditions are checked only now. A scene
  // change already under way must not be replaced by a second one.
  const bool isLeaving = SceneLoader::Instance()->IsReplacing();
  if (!cardsGiven && !isLeaving) LoadOfflineGameScene();
}

// A player who could not pay was turned away long before this.
void MpUiManager::LoadOfflineGameScene() {
  GameProfileSystem::Instance()->CarryPaidFee(table.description.Cost());
  SceneLoader::Instance()->LoadGameSceneForOffline(table.description.config.OfflineSceneName);
}

void MpUiManager::SavingPlayersCombo(int playerIndex, const Cards& cards) {
  const LeadGame& rules = table.description.rules;
  // Kept until the lead is decided. It has to be stored before ShowPlayerPerLeadWinningComboName
  // runs for this seat, or that shows the name from an earlier lead.
  playerWinningCombo.at(playerIndex) = GetNameByCombo(rules, GroupValue(rules, cards));
}

void MpUiManager::ShowPlayerPerLeadWinningComboName(int playerIndex) {
  table.display.ShowComboName(playerIndex, playerWinningCombo.at(playerIndex));
  SendGift();
}

void MpUiManager::ShowCardGlow(int winnerIndex, int handCount) {
  table.display.ShowGlow(winnerIndex, table.description.rules.GroupSize(handCount));
}

void MpUiManager::SendGift() {
  Random& random = GetRandom();
  if (Use<RoomClient>().PlayerCount() != 1 || random.Range(0, kGiftOdds) != kGiftDraw) return;
  int receiver = random.Range(0, kSeatCount);
  // Starts at 1, so the player's own seat, view 0, never appears as the sender.
  const int sender = random.Range(1, kSeatCount);
  const int gift = random.Range(0, kComputerGifts);
  // Keeps a seat from giving to itself: sender 1 gives to 2, sender 2 to 1 and sender 3 to 2.
  if (receiver == sender) receiver = sender == 1 ? 2 : sender - 1;
  GiftManager::Instance()->SendGift(receiver, gift, sender, true);
}

}  // namespace orlimar::leads

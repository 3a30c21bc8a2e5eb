/*
 * Joins the lobby's widgets to the account, the rewards and the device. The constructor makes the
 * panels and connects the signals; from then on a read balance refreshes the coin text, and a
 * synchronised profile opens the online doors. Preferences carry state between lobbies: one key
 * records that a profile was synchronised, another an earlier balance, from which
 * PlayerTotalWinningAmount works out the coins to fly in. The back key is polled and goes to the
 * reward, the wheel or the exit question, in that order.
 */
#include "lobby/lobby_ui_manager.hpp"

#include "account/back_key.hpp"
#include "account/coins/coin_system.hpp"
#include "account/coins/virtual_currency.hpp"
#include "account/login/authentication.hpp"
#include "account/saturating.hpp"
#include "account/session.hpp"
#include "base/log.hpp"
#include "engine/stage.hpp"
#include "kit/panels/confirmation_panel.hpp"
#include "lobby/panels/voice_permission_panel.hpp"
#include "lobby/rewards/free_coins.hpp"
#include "platform/device/app_links.hpp"
#include "platform/device/app_settings.hpp"
#include "platform/device/preferences.hpp"
#include "platform/telemetry/telemetry.hpp"
#include "services/adverts/ad_manager.hpp"
#include "services/presence/online_status_manager.hpp"
#include "services/services.hpp"

namespace orlimar {

// Members are initialised in declaration order, so coins is bound before the wheel and the reward
// panel take it.
LobbyUIManager::LobbyUIManager(Node& root, const LobbyView& view)
    : Singleton(root),
      view(view),
      coins(root.AddComponent<CoinDisplay>(view.coins)),
      doors(root.AddComponent<GameDoors>(view)),
      wheel(root.AddComponent<SpinWheelSystem>(coins, view.spinReadyBadge)),
      rewardPanel(root.AddComponent<RewardPanel>(coins)),
      voicePermission(root.AddComponent<VoicePermissionPanel>()) {
  root.AddComponent<FreeCoins>(view.freeCoins, view.freeCoinAmount, coins);
  root.AddComponent<RewardSystem>(rewardPanel);
  auto& exitQuestion = root.AddComponent<ConfirmationPanel>();
  PressOnBackKey(exitQuestion.ContentHolder, exitQuestion.negativeBtn);
  WithClick(view.spin).OnClick(*this, [this] { wheel.OpenSpinWheelPanel(); });
  WithClick(view.share).OnClick(*this, [this] {
    Use<Telemetry>().Breadcrumb("Share button clicked");
    ShareButtonOnClick();
  });
  ListenToAccount();
}

void LobbyUIManager::ListenToAccount() {
  PlayfabVirtualCurrency& currencies = *PlayfabVirtualCurrency::Instance();
  currencies.balanceRead.Connect(*this, [this] { CoinTextUpdateFromServer(); });
  currencies.profileSynchronised.Connect(*this, [this] { SetCoinAndProfileSync(true); });
  HazariPlayfabAuthentication& login = *HazariPlayfabAuthentication::Instance();
  login.profileSyncStarted.Connect(*this, [this] { ProfileSyncAnimStart(); });
  login.profileSyncAbandoned.Connect(*this, [this] { view.syncAnimation.SetActive(false); });
}

void LobbyUIManager::Start() {
  OnlineStatusManager::Instance()->UpdateStatus(StatusType::LOBBY);
  AdManager::Instance()->HideBannerAd();
  // After the run's first synchronisation, a lobby opened again goes on hearing the links.
  if (Use<Preferences>().HasKey(SceneLoader::kProfileSyncDoneKey)) ListenToLinks();
}

void LobbyUIManager::FixedUpdate() {
  if (GetStage().input.BackPressed()) OnBackKey();
}

void LobbyUIManager::OnDestroy() {
  for (const char* matchId : {"NinecardUniqueGameId", "HazariUniqueGameId"}) Use<Preferences>().DeleteKey(matchId);
}

void LobbyUIManager::SetCoinAndProfileSync(bool state) {
  ProfileSyncAnimEnd();
  doors.coinAndProfileSync = state;
}

void LobbyUIManager::ProfileSyncAnimStart() {
  if (!Use<Preferences>().HasKey(SceneLoader::kProfileSyncDoneKey)) view.syncAnimation.SetActive(true);
}

void LobbyUIManager::ProfileSyncAnimEnd() {
  auto& preferences = Use<Preferences>();
  // A guest sets no key, so the toast, the voice offer and the key itself are left for the first
  // synchronisation after signing in.
  if (PlayfabConstants::Instance()->IsGuest() || preferences.HasKey(SceneLoader::kProfileSyncDoneKey)) return;
  view.syncAnimation.SetActive(false);
  ShowToast(Caption("Profile sync complete.", "প্রোফাইল সিঙ্ক হয়েছে।"));
  preferences.SetInt(SceneLoader::kProfileSyncDoneKey, 1);
  voicePermission.OfferSoon();
  ListenToLinks();
}

void LobbyUIManager::ListenToLinks() {
  Use<AppLinks>().OnLinkReceived(*this,
                                 [](const AppLink& link) { LogDebug("Dynamic link received! {}", link.address); });
}

void LobbyUIManager::PlayerTotalWinningAmount() {
  auto& preferences = Use<Preferences>();
  const int initial = preferences.GetInt(GameDoors::playerInitialBalanceKey);
  // Cleared as soon as it is read, so the same win is not flown in twice.
  if (initial != 0) preferences.SetInt(GameDoors::playerInitialBalanceKey, 0);
  // The subtraction is done in 64 bits, so it cannot overflow before the result is narrowed to
  // int.
  const int gain = Saturated(std::int64_t{CoinSystem::Instance()->GetBalance()} - initial);
  // From 1000 to 1500 gives a gain of 500 and true; from 1000 to 800 gives -200 and false; a
  // stored 0 gives false whatever the balance.
  XpShouldWait = initial > 0 && gain > 0;
  const Node* door = doors.LastPlayedDoor();
  if (!XpShouldWait || !door) return coins.SetCoinText();
  // Puts the old amount back on display first, so the flight starts from it. The gain was computed
  // from the balance and is already part of it, hence addsCoins is false.
  coins.Show(initial);
  coins.CoinFlyByAnimation(
      {.from = door->CanvasPosition(), .amount = gain, .previous = initial, .addsCoins = false, .fromPanel = false});
}

void LobbyUIManager::OnBackKey() {
  Use<Telemetry>().Breadcrumb("Back button press");
  // The exchange runs only when the panel is fully shown, so the flag is not spent early. The
  // first such press collects the reward; later ones find true and move on to the wheel or the
  // exit question.
  if (rewardPanel.IsFullyShown() && !std::exchange(rewardCollected, true)) return rewardPanel.CollectReward();
  if (wheel.IsShown()) return wheel.CloseSpinWheelPanel(0);
  AskToExit();
}

void LobbyUIManager::AskToExit() const {
  const auto quit = [this] {
    Use<Telemetry>().Breadcrumb("User confirmed application Exit");
    GetStage().RequestQuit();
  };
  const auto stay = [this] {
    ConfirmationPanel::Instance()->HideConfirmationPanel();
    Use<Telemetry>().Breadcrumb("Back press canceled");
  };
  ConfirmationPanel::Instance()->ShowConfirmationPanel(ConfirmationPanel::DEFAULT_QUIT_MESSAGE, quit, stay);
}

void LobbyUIManager::ShareButtonOnClick() {
  // Taps are ignored while a share is still running, so they do not start a second routine.
  if (!sharing.IsRunning()) sharing = StartRoutine(Share());
}

Routine LobbyUIManager::Share() {
  co_await NextFrame();
  Use<Device>().Share("Let's play Orlimar together! tap here to download " + Use<AppSettings>().invitationAddress +
                      " ");
  Use<Telemetry>().Breadcrumb("Share activity done");
}

}  // namespace orlimar

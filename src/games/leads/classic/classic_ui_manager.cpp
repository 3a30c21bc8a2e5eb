/*
 * Runs what surrounds play at both classic tables: the menu and back button, the winner's display,
 * the way back to the lobby, the offer of coins for an advert, and the session's analytics. Start
 * notes the time and the connection, and OnDestroy compares against them. Two members guard
 * against repeated calls: leaving lets one departure through, and afterReward holds the callback
 * of a reward not yet given.
 */
#include "games/leads/classic/classic_ui_manager.hpp"

#include <climits>

#include "account/coins/coin_system.hpp"
#include "account/session.hpp"
#include "account/xp/level_bar.hpp"
#include "account/xp/xp_system.hpp"
#include "games/leads/hand/lead_rules_page.hpp"
#include "kit/match/game_analytics.hpp"
#include "kit/panels/basic_settings_panel.hpp"
#include "platform/device/preferences.hpp"
#include "services/adverts/ad_manager.hpp"
#include "services/analytics/custom_event_sys.hpp"
#include "services/language/language_selection.hpp"
#include "services/services.hpp"

namespace orlimar::leads {
namespace {

constexpr float kWinnerShownSeconds = 1;
constexpr float kAdvertToLobbySeconds = 0.25f;

bool IsConnected() {
  // Without an XP system the answer is no, the same as when offline.
  const auto xp = XP_System::Instance();
  return xp && xp->CheckNetwrokConnectionOfPlay();
}

}  // namespace

ClassicUiManager::ClassicUiManager(Node& root, const ClassicTable& table)
    : Component(root),
      table(table),
      menu(AddTableMenu(
          root, {.rules = LeadRulesPage(table.description.rules), .onBack = [this] { OnBack(); }, .classic = true})),
      confirmation(*ConfirmationPanel::Instance()) {
  const char* line = table.description.IsHazari() ? "Settings button pressed" : "Settings button press";
  menu.corners.settings.OnClick(*this, [this, line] { LeaveCrumb(*this, line); });
}

void ClassicUiManager::Start() {
  OnlineStatusManager::Instance()->UpdateStatus(table.description.presence);
  PlayfabConstants::Instance()->PlayerCurrentActivityState = table.description.activity;
  SelectedLanguage();
  LoadSessionTime();
  checkIfNetworkConnectionActiveInStart = IsConnected();
}

void ClassicUiManager::OnDestroy() {
  // Needed only if the connection came up during play; a session that began online skips it.
  if (!checkIfNetworkConnectionActiveInStart && IsConnected()) XP_LevelUI::SetValuesInXpBeforePlaying();
  GamePlayerTime();
}

void ClassicUiManager::OnBack() {
  // With no question open, back acts as the usual button. With the out-of-coins question open it
  // leaves at once, and with any other it goes to OnBackButtonAction.
  if (!confirmation.IsConfimationPanelActive()) return OnBackBtnPress();
  if (confirmation.outOfCoin) return SceneLoader::Instance()->LoadMainMenu();
  OnBackButtonAction();
}

void ClassicUiManager::AskToLeave(Action leave) {
  PlayClick();
  confirmation.ShowConfirmationPanel(ConfirmationPanel::kLobbyQuestion, std::move(leave), {});
}

void ClassicUiManager::ShowWinner(const LeadResult& result, float pointerSeconds, Action takeAway) {
  // The winner is a seat and the display works by place: seat 2 at the Nine Card table is place 3.
  const int place = table.description.places.at(result.winner);
  table.display.TurnPointer(place, pointerSeconds);
  table.display.ShowComboInOwnLanguage(place, result.comboName);
  // The callback is moved into the closure because it runs a second after this call has returned.
  After(kWinnerShownSeconds, [this, takeAway = std::move(takeAway)] {
    table.display.PlayerPerHandWinningComboTextFadeOutAnim();
    takeAway();
  });
}

void ClassicUiManager::GoBackToMainMenu() {
  // The exchange returns the old value, so a second press finds true and starts no second advert
  // and scene load.
  if (!std::exchange(leaving, true)) StartRoutine(AdDelay());
}

Routine ClassicUiManager::AdDelay() {
  AdManager::Instance()->ShowInterstitialAdForced();
  co_await Seconds(kAdvertToLobbySeconds);
  SceneLoader::Instance()->LoadMainMenu();
}

void ClassicUiManager::OutOfCoinPanel(Action callback) {
  afterReward = std::move(callback);
  confirmation.ShowConfirmationPanelForGettingMoreCoins([this] { GoHomeWithoutCoins(); }, [this] { ShowAd(); });
}

void ClassicUiManager::ShowAd() {
  if (!afterReward || leaving) return;
  AdManager& adverts = *AdManager::Instance();
  // When no advert can be loaded, the player gets the reward anyway, with a different message.
  if (!adverts.LoadRewardedAd()) return Reward("Coins Added. Enjoy The Game.", "CoinsAdded");
  // If the advert is cut short, afterReward stays set, so the player can try again.
  adverts.ShowRewardedAd(Guard([this] { Reward("Ad Fully watched!", "AdWatched"); }),
                         [] { ShowToast("Please watch the full ad & Try again.", "WatchFullAd"); });
}

void ClassicUiManager::Reward(const std::string& toast, const std::string& toastKey) {
  if (!afterReward) return;
  ShowToast(toast, toastKey);
  // The exchange empties afterReward before GrantReward runs, so a repeated call stops at the
  // check above and rewards nothing twice.
  GrantReward(std::exchange(afterReward, {}));
}

void ClassicUiManager::SelectedLanguage() const {
  using Names = BasicSettingsPanel::LanguageEventNames;
  const auto language = static_cast<LanguageType>(
      Use<Preferences>().GetInt(LanguageSelectionScript::currentSelectedLanguageSavingKey, -1));
  if (language == LanguageType::ENGLISH) LogEvent(Names::kEnglish);
  if (language == LanguageType::BANGLA) LogEvent(Names::kBangla);
}

void ClassicUiManager::SendingPlayerTotalCoinAndEntryCostEvent() const {
  using namespace AnalyticsEventNames;
  const bool hazari = table.description.IsHazari();
  // Hazari charges for entry and Nine Card for each hand.
  const int cost = hazari ? CurrentProfile().entryCost : CurrentProfile().perHandCost;
  // The cost is added back, so this has to be called after it was taken: a balance of 900 and a
  // cost of 100 report 1000. The sum is made in long long and capped at INT_MAX, as it may exceed
  // an int.
  const long long before = static_cast<long long>(CoinSystem::Instance()->GetBalance()) + cost;
  CustomEventSys::SendingPlayerTotalCoinAndGameCost(hazari ? HAZARIMATCHSTART : NINECARDMATCHSTART,
                                                    static_cast<int>(std::min<long long>(before, INT_MAX)), cost);
}

void ClassicUiManager::GamePlayerTime() const {
  // Converts to fractional minutes, so 90 seconds are sent as 1.5.
  const std::chrono::duration<double, std::ratio<60>> minutes = Use<Clock>().Now() - sessionStart;
  CustomEventSys::SessionTimeEvent(fmt::format("{}", minutes.count()), table.description.IsHazari());
}

}  // namespace orlimar::leads

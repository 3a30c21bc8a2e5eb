/*
 * Opens a round on the table's screen and shows its messages and result. Start begins the first
 * round by itself: the balance is checked, the last round's event data and glows are cleared, and
 * a countdown routine runs that ends by raising countdownEnded. Whoever plays the round has to be
 * connected to that signal by then. Notifications run beside this on a tween of their own.
 */
#include "games/andar_bahar/ui_manager.hpp"

#include "account/coins/coin_system.hpp"
#include "games/andar_bahar/event_helper.hpp"
#include "kit/table/table_menu.hpp"
#include "services/adverts/ad_manager.hpp"
#include "services/presence/online_status_manager.hpp"
#include "services/services.hpp"

namespace orlimar::andar_bahar {
namespace {

constexpr int gameStartCountDown = 3;
constexpr float kNotificationFade = 0.25f;
constexpr float kNotificationShown = 2;

}  // namespace

void AndarBaharUiManager::Start() {
  OnlineStatusManager::Instance()->UpdateStatus(StatusType::GAME_PLAY_ANDAR_BAHAR);
  GameStartTimerStart();
  AdManager::Instance()->LoadAndShowBannerAd();
}

void AndarBaharUiManager::OnDestroy() {
  if (const auto wallet = CoinSystem::Instance()) {
    LogEvent(EventName::MATCH_COMPLETE, ParamPairs{{"total_coin", wallet->GetBalance()}});
  }
}

void AndarBaharUiManager::GameStartTimerStart() {
  if (!CanBet(CoinSystem::Instance()->GetBalance(), kLeastBet)) {
    ShowToast("Not enough balance. Going back to lobby.");
    SceneLoader::Instance()->LoadMainMenu();
  }
  AndarBaharEventHelper::Instance()->ResetEventDatas();
  DeactiveAllGlow();
  StartRoutine(GameStartTimer());
}

Routine AndarBaharUiManager::GameStartTimer() {
  view.countdown.SetActive(true);
  // Zero is counted too: 3, 2 and 1 show the number and 0 shows the starting message, so the
  // signal comes after four waits.
  for (int left = gameStartCountDown; left >= 0; --left) {
    SetCaption(view.gameStartTimerText, left > 0 ? Caption{"Game will start in {}", "{} সেকেন্ডে খেলা শুরু"}.With(left)
                                                 : Caption{"Starting game", "খেলা শুরু হচ্ছে"});
    co_await CountdownSeconds(1);
  }
  view.countdown.SetActive(false);
  countdownEnded.Raise();
}

void AndarBaharUiManager::SetGameNotification(Caption notification) {
  SetCaption(view.gameNotificationText, std::move(notification));
  // The fade-out of an earlier message would cut this one short.
  gamenotificationTween.Kill();
  // Fading in, standing and fading out take 0.25 + 2 + 0.25 = 2.5 seconds.
  gamenotificationTween = Sequence(*this)
                              .Append(FadeTo(view.notification, 1, kNotificationFade))
                              .AppendInterval(kNotificationShown)
                              .Append(FadeTo(view.notification, 0, kNotificationFade));
}

void AndarBaharUiManager::ShowGlows(std::optional<Side> winner) {
  view.mainGlow.SetActive(winner.has_value());
  // An empty winner equals neither side, so the same loop clears both. With Andar as winner, Andar
  // glows and Bahar's slot is marked as lost.
  for (Side side : kSides) {
    view.sides[side].glow.SetActive(winner == side);
    view.sides[side].losingSlot.SetActive(winner == Opposite(side));
  }
}

}  // namespace orlimar::andar_bahar

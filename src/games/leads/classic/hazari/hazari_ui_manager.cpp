/*
 * Connects the table's panels to play and to the wallet. A finished lead is shown and its cards
 * are taken away before its callback runs. A finished deal loads the score card, then either keeps
 * the callback for the next-deal button or, at game over, settles the match and runs it at once.
 * The fields matchOver and nextDeal record which case holds and decide what the back key and the
 * exit may do. Once leaving has begun, the card's buttons and the paid exit do nothing.
 */
#include "games/leads/classic/hazari/hazari_ui_manager.hpp"

#include "account/coins/coin_system.hpp"
#include "account/xp/xp_system.hpp"
#include "games/leads/classic/hazari/hazari_match.hpp"
#include "kit/feedback/table_sounds.hpp"
#include "kit/feedback/vibration_system.hpp"
#include "kit/match/game_manager.hpp"
#include "kit/seats/profile_loader.hpp"
#include "rules/leads/classic_rules.hpp"
#include "rules/leads/stakes.hpp"
#include "services/analytics/custom_event_sys.hpp"
#include "services/services.hpp"

namespace orlimar::leads {
namespace {

constexpr float kPointerGrowSeconds = 0.5f;
constexpr float pDelay = 0.8f;
constexpr float SCOREBOARD_SHOW_DELAY = 1;
constexpr float kCardDelayAfterPrize = 3;
constexpr float kCardDelayInGame = 0.1f;
constexpr float kRewardToRestartSeconds = 1.5f;
// Beside each seat's picture, on the side of the middle.
constexpr PerSeat<Vec2> kPointsBesideSeat{{{-345, -135}, {390, 75}, {-135, 185}, {-390, 75}}};

// Covers both a choice to leave and a scene change already under way, so that a late tap charges
// nothing and starts nothing.
bool IsLeaving() { return HazariUiManager::Instance()->HasChosenToLeave() || SceneLoader::Instance()->IsReplacing(); }
void GoToLobby() { SceneLoader::Instance()->LoadMainMenu(); }

// Checks for leaving itself, because it is also handed on as a callback that may run some time
// later.
void Restart() {
  if (!IsLeaving()) GameManager::Instance()->Restart();
}

void MatchCompleteEvent(const std::vector<int>& totals, bool hasWon) {
  const HazariGame& game = *HazariGame::Instance();
  CustomEventSys::MatchCompleteEvent(game.uniqueMatchId, CoinSystem::Instance()->GetBalance(), hasWon ? "Win" : "Lose",
                                     totals, FinalPosition(totals, kOwnSeat), XP_System::Instance()->XP_Point,
                                     game.gameType);
}

}  // namespace

HazariUiManager::HazariUiManager(Node& root, const ClassicTable& table)
    : Singleton(root, table),
      scores(*table.seats[kOwnSeat]),
      coinAmount(GameProfileSystem::Instance()->GetProfileEntryCost(GameType::HAZARI, TableType::OFFLINE)),
      winnings(root.AddChild<HazariWinnings>("winnings", Filling(), table, coinAmount)),
      scoreCard(root.AddChild<HazariScoreCardUI>("score_card", Filling(), table)),
      ExitPanel(BuildHazariExitPanel(root)) {
  ProfileLoader::Instance()->GetAvatarUI(kOwnSeat).HideScorePanel();
  WithClick(menu.corners.AddBesideBack("scores", "icons/scoreboard")).OnClick(*this, [this] { ShowScoreCardInGame(); });
  WireScoreCard();
  ExitPanel.ExitPanelYesBtn.OnClick(*this, [this] { LeaveAtCost(); });
  // Reports true only if there was an open dialog to close.
  menu.CloseOnBack([this] {
    if (!ExitPanel.dialog.IsOpen()) return false;
    ExitPanel.dialog.Close();
    return true;
  });
}

void HazariUiManager::WireScoreCard() {
  // Wraps a card button so that it works only while the card is open. This also stops double taps:
  // the first tap on New Game hides the card and clears its open flag, so a second one returns
  // here and the entry is charged once.
  const auto bind = [this](Button& button, Action action) {
    button.OnClick(*this, [this, action = std::move(action)] {
      if (!scoreCard.ScoreBoardActive() || IsLeaving()) return;
      PlayTableSound(TableSound::BUTTON_CLICK);
      action();
    });
  };
  bind(scoreCard.m_OkayBtn, [this] {
    HideScoreCard();
    // Emptied before the old value runs, so the callback cannot run twice and finds the field
    // clear if it leads to another deal. The button appears only when a deal has ended without
    // ending the match, which is when the field is set.
    std::exchange(nextDeal, {})();
  });
  bind(scoreCard.m_BackBtn, [this] { HideScoreCard(); });
  bind(scoreCard.m_NewGameBtn, [this] { PrepAndLaunchNewGame(); });
  bind(scoreCard.m_BackToHomeBtn, GoToLobby);
  menu.CloseOnBack([this] {
    // The back key closes only the card opened during a deal. Between deals it would put away the
    // button that runs nextDeal.
    if (!scoreCard.ScoreBoardActive() || nextDeal || matchOver) return false;
    HideScoreCard();
    return true;
  });
}

void HazariUiManager::Start() {
  ClassicUiManager::Start();
  SendingPlayerTotalCoinAndEntryCostEvent();
}

void HazariUiManager::ShowWinnerOfCurrentRound(const LeadResult& result, Action callback) {
  // The animations outlast this call, so the lambda keeps its own result and callback.
  ShowWinner(result, kPointerGrowSeconds, [this, result, callback = std::move(callback)] {
    const auto showPoints = [this, result] {
      table.display.PlayerPerHandWinningAmountTextAnim(kPointsBesideSeat.at(result.winner), result.score, pDelay);
    };
    table.cards.CardTakeAwayAnim(showPoints, callback);
  });
}

void HazariUiManager::ShowScoreCardAfterAllRound(const std::vector<int>& totals, Action callback) {
  // Set before anything is shown, because the score button and the exit go by it.
  matchOver = IsHazariMatchOver(totals);
  scoreCard.LoadScoreCard(totals, matchOver);
  // EndMatch pays and reports, and the && keeps it from running while the match goes on.
  const bool playerWon = matchOver && EndMatch(totals);
  if (matchOver) {
    callback();
  } else {
    nextDeal = std::move(callback);
  }
  const int prize = playerWon ? ClassicHazariPrize(CurrentProfile().entryCost) : 0;
  if (prize > 0) {
    winnings.PlayerWinningCoinAndXpText(prize, kMostXpOfAMatch);
    winnings.CoinFlyByAnimation();
  }
  // After a prize the card waits three seconds in place of one, which leaves room for the
  // winnings, whose pills take one and a half to rise.
  ShowWindowAfterDelay(prize > 0 ? kCardDelayAfterPrize : SCOREBOARD_SHOW_DELAY);
  table.cards.EndDeal();
}

bool HazariUiManager::EndMatch(const std::vector<int>& totals) {
  VibrationSystem::Instance()->Vibrate(VibrationSystem::MEDIUM);
  const bool hasWon = HasWonHazari(totals, kOwnSeat);
  PlayTableSound(hasWon ? TableSound::MATCH_WIN : TableSound::LOSE_MATCH);
  // Paid before the match event is sent, since that event reads the balance.
  if (hasWon) CoinSystem::Instance()->AddCoins(ClassicHazariPrize(CurrentProfile().entryCost), true);
  CustomEventSys::XpEvent(XP_System::Instance()->XP_Point, true);
  MatchCompleteEvent(totals, hasWon);
  return hasWon;
}

void HazariUiManager::ShowScoreCardInGame() {
  // During the short delay the card is due but not yet open, so the pending opening is checked
  // too. After game over the final card must not be refilled with the buttons of a running deal.
  if (scoreCard.ScoreBoardActive() || cardOpening.IsRunning() || matchOver) return;
  menu.corners.SetLocked(true);
  scoreCard.LoadScoreCardInGame(scores.Totals());
  ShowWindowAfterDelay(kCardDelayInGame);
}

void HazariUiManager::ShowWindowAfterDelay(float delay) {
  // Only one opening may be pending. If a deal ends just after the score button was pressed, its
  // longer wait replaces the 0.1 seconds.
  cardOpening.Stop();
  cardOpening = After(delay, [this] { scoreCard.ShowScoreCard(); });
}

void HazariUiManager::HideScoreCard() {
  // A card that was open when the deal ended can be answered before it is due.
  cardOpening.Stop();
  // Releases the lock taken in ShowScoreCardInGame.
  menu.corners.SetLocked(false);
  scoreCard.HideScoreCard();
}

void HazariUiManager::PrepAndLaunchNewGame() {
  HideScoreCard();
  const int cost = CurrentProfile().entryCost;
  // The balance is tested before the entry is taken. With 30 coins and a cost of 50 nothing is
  // deducted, and the offer receives Restart as the way on.
  if (!CoinSystem::Instance()->HasEnoughBalance(cost)) return OutOfCoinPanel(Restart);
  CoinSystem::Instance()->DeductCoins(cost);
  Restart();
}

void HazariUiManager::GrantReward(Action callback) {
  confirmation.WindowGoesOutOfScene();
  CoinSystem::Instance()->AddCoins(HazariAdvertGrant(coinAmount), false);
  // The player may go during this second and a half, and Restart checks for that when it runs.
  After(kRewardToRestartSeconds, std::move(callback));
}

void HazariUiManager::OnBackBtnPress() {
  // Leaving costs the entry only while a match is being played: once it is over there is nothing left to forfeit.
  if (CurrentProfile().tableType == TableType::OFFLINE || matchOver) return AskToLeave([this] { GoBackToMainMenu(); });
  // Written at each opening, because the panel is built with no cost in it.
  ExitPanel.ExitPanelCoinText.SetText(std::to_string(CurrentProfile().entryCost) + " $");
  ExitPanel.dialog.Open();
}

void HazariUiManager::OnBackButtonAction() {
  menu.corners.SetLocked(false);
  confirmation.HideConfirmationPanel();
  // After game over a press on New Game may already have hidden the card, so closing the question
  // alone could leave nothing to press.
  if (matchOver) GoToLobby();
}

void HazariUiManager::LeaveAtCost() {
  // Keeps a second tap, while the lobby is loading, from charging the entry again.
  if (IsLeaving()) return;
  CoinSystem::Instance()->DeductCoins(CurrentProfile().entryCost);
  GoToLobby();
}

}  // namespace orlimar::leads

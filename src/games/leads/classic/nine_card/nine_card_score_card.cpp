/*
 * Presents the end of a Nine Card game on one of two panels, for a win or for a draw, and then
 * hands control back. Stay pops a panel up and starts the delay ticker, whose action hides
 * everything and runs the callback. A second ticker counts the seconds down on the win panel. Both
 * move only through Update, so holding the next match freezes them together.
 */
#include "games/leads/classic/nine_card/nine_card_score_card.hpp"

#include "kit/feedback/vibration_system.hpp"
#include "kit/table/table_menu.hpp"
#include "platform/backend/backend_client.hpp"
#include "services/language/interface_texts.hpp"
#include "services/toast/toast.hpp"

namespace orlimar::leads {
namespace {

constexpr int kPanelSeconds = 3;
constexpr float kPopSeconds = 0.3f;
constexpr float kCrownTilt = 35;

}  // namespace

NineCardScoreCardUI::Banner NineCardScoreCardUI::AddBanner(Node& root, const std::string& name, Sprite picture) {
  Plate& plate = Hidden(AddPlate(root, name, At(0, -25, 560, 180), theme::kPanel));
  AddImage(plate, "picture", At(-190, 0, 120, 120), std::move(picture));
  return {.plate = plate,
          .heading = AddLabel(plate, name + "_heading", At(65, 28, 380, 70), theme::kDisplay.Sized(48)),
          .line = AddLabel(plate, name + "_line", At(65, -40, 380, 40), theme::kStrong.Sized(26))};
}

NineCardScoreCardUI::NineCardScoreCardUI(Node& root, const ClassicTable& table)
    : Component(root),
      seats(table.seats),
      m_GameOverPanel(AddBanner(root, "game_over", "trophy")),
      m_DrawGO(AddBanner(root, "draw_panel", "coins/pile")) {
  for (const auto& seat : seats) {
    m_WinGO.emplace_back(Hidden(AddImage(*seat, "crown", At(-46, 36, 46, 46), "crown")));
    m_WinGO.back()->SetRotation(kCrownTilt);
  }
  InterfaceTexts::SetLanguageForDrawRound(m_DrawGO.heading, m_DrawGO.line);
  // The same constant starts the countdown in OnCurrentGameEnd, so the number shown and the
  // panel's stay agree.
  mScoreCardTickerDelay.SetFrequency(kPanelSeconds);
  mGameOverPanelTicker.SetFrequency(1);
  // Queued just once: Update advances this ticker with `willPersist`, which keeps the action after
  // it has run.
  mGameOverPanelTicker.QueAction([this] {
    --mTimeLeftToRestart;
    UpdateGameOverCountDown();
  });
}

void NineCardScoreCardUI::MarkWinner(int seat) {
  // `at` checks the seat for the lines below as well, since there is one crown per seat.
  m_WinGO.at(seat)->SetActive(true);
  seats[seat]->SetGlowing(true);
  seats[seat]->sparkles.Play();
}

void NineCardScoreCardUI::OnCurrentGameEnd(int winnerIndex, Action callback) {
  if (!Use<BackendClient>().IsOnline()) {
    ShowToast("No internet connection. Coin can not save into cloud.", "NOINTERNET");
  }
  VibrationSystem::Instance()->Vibrate(VibrationSystem::MEDIUM_SHORT);
  SetCaption(m_GameOverPanel.heading,
             winnerIndex == kOwnSeat ? Caption{"You Win!", "আপনি জিতেছেন!"}
                                     : Caption{"{} Wins", "{} জিতেছেন"}.With(seats.at(winnerIndex)->nameText.Text()));
  Stay(m_GameOverPanel, std::move(callback));
  // Set before the first UpdateGameOverCountDown, which shows it and starts the ticker only if it
  // is above zero.
  mTimeLeftToRestart = kPanelSeconds;
  // Drops any time left over from the previous countdown, so that the first second is a full one.
  mGameOverPanelTicker.Reset();
  UpdateGameOverCountDown();
}

void NineCardScoreCardUI::OnDrawGame(Action callback) { Stay(m_DrawGO, std::move(callback)); }

void NineCardScoreCardUI::Stay(const Banner& banner, Action callback) {
  banner.plate.SetActive(true);
  // Starts from nothing on each showing; otherwise a panel shown before would already be at full
  // size.
  banner.plate.SetScale(0);
  ScaleTo(banner.plate, 1, kPopSeconds).Ease(ease::OutBack);
  // Queued anew each time, because this ticker gives its action up when it runs.
  mScoreCardTickerDelay.QueAction([this, callback = std::move(callback)] { OnScoreBoardShowEnd(callback); });
  mScoreCardTickerDelay.Start();
}

void NineCardScoreCardUI::UpdateGameOverCountDown() {
  InterfaceTexts::SetLanguageForStartingGame(m_GameOverPanel.line, mTimeLeftToRestart);
  // The ticker stops itself before its action, so each second has to start the next: from 3 it
  // goes to 2, 1 and 0, and at 0 it rests.
  if (mTimeLeftToRestart > 0) mGameOverPanelTicker.Start();
}

void NineCardScoreCardUI::Update() {
  // The next game waits while the player is asked whether to leave.
  const float passed = IsNextMatchHeld() ? 0 : DeltaTime();
  mGameOverPanelTicker.Advance(passed, true);
  mScoreCardTickerDelay.Advance(passed);
}

void NineCardScoreCardUI::OnScoreBoardShowEnd(const Action& callback) {
  // Hides first, so that the callback finds a cleared table. `callback` stays valid even if it
  // queues another action, as Ticker::Execute holds the running one in a local.
  HideScoreBoard();
  callback();
}

void NineCardScoreCardUI::HideScoreBoard() {
  m_GameOverPanel.plate.SetActive(false);
  m_DrawGO.plate.SetActive(false);
  // Which seat was marked is not remembered, so the marks come off all of them.
  for (const auto& crown : m_WinGO) crown->SetActive(false);
  for (const auto& seat : seats) seat->SetGlowing(false);
}

}  // namespace orlimar::leads

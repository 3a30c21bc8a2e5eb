/*
 * Keeps Hazari's running totals on the seats, and after each deal either ends the match or starts
 * the next deal. A lead's score is added at once, shown as points a second later, and written to
 * the winner's seat when the cards arrive. CloseDeal then asks ShowScoreboard whether the totals
 * end the match. If not, the dealer icon moves to the last winner and the game deals again; if so,
 * a dressed table raises a signal and a plain one shows the result board.
 */
#include "games/leads/offline/hazari_scoreboard.hpp"

#include "games/leads/hand/panel_slide.hpp"
#include "kit/feedback/table_sounds.hpp"
#include "rules/leads/judging.hpp"
#include "rules/leads/standings.hpp"
#include "services/adverts/ad_manager.hpp"
#include "services/language/caption.hpp"
#include "services/scenes/scene_loader.hpp"

namespace orlimar::leads {
namespace {

constexpr float kPointsDelay = 1;
constexpr float kDealerMoveSeconds = 1.25f;
constexpr float kFirstBoardSeconds = 4;
constexpr float kBoardDimming = 0.68f;
constexpr float kBoardFadeSeconds = 0.75f;
constexpr PanelSlide kBoardExit{.place = {0, 1000}, .seconds = 0.75f, .fadeSeconds = 0.5f};

// Adds the mark's offset to its seat's place, since the icon hangs on the table's node and not on
// a seat.
Vec2 DealerPlace(const SeatView& seat) { return seat.Position() + seat.dealerMark.Position(); }

void GoBackToLobby() { SceneLoader::Instance()->LoadMainMenu(); }
void PlayAgain() { SceneLoader::Instance()->LoadGameScene(scene::kHazariOffline); }

}  // namespace

HazariOfflineScoreboard::HazariOfflineScoreboard(Node& node, const OfflineTable& table, OfflineGame& game)
    : OfflineScoreboard(node, table, game),
      dealerIcon(AddImage(node, "dealer_icon", At(DealerPlace(*table.seats[kOwnSeat]), {32, 32}), "dealer_button")),
      board(node.AddChild<ResultBoard>("scoreboard", Filling())),
      winParticle(node.AddChild<Particles>("confetti", At(0, -40, 700, 60), Confetti())) {
  dealerIcon.SetActive(!table.isDressed);
  winParticle.SetSortingOrder(layer::kFlight);
  for (int seat = 0; seat < kSeatCount; ++seat) table.seats[seat]->amountText.SetText(TotalText(seat));
  board.homeButton.OnClick(*this, GoBackToLobby);
  board.playAgainButton.OnClick(*this, PlayAgain);
}

// The delayed call shows the points of this lead alone, not the seat's total.
void HazariOfflineScoreboard::SetPlayerScore(int seat, int score) {
  OfflineScoreboard::SetPlayerScore(seat, score);
  After(kPointsDelay, [this, seat, score] { table.display.PlayerPerHandWinnngScore(seat, score); });
}

void HazariOfflineScoreboard::SetPlayerScoreInGameUi(int seat, int /*lead*/) {
  table.seats[seat]->BumpAmount(TotalText(seat));
}

std::string HazariOfflineScoreboard::TotalText(int seat) const {
  return std::to_string(playerScores[seat]) + "/" + std::to_string(HAZAR_VALUE);
}

// Nothing here is awaited, so the icon is still on its way while the new deal goes out. Once the
// match is over, neither happens.
Routine HazariOfflineScoreboard::CloseDeal(int lastWinner, bool isAdvertDue) {
  if (isAdvertDue) AdManager::Instance()->ShowInterstitialAdForced();
  if (!ShowScoreboard()) {
    MoveDealerIcon(lastWinner);
    game.StartOfNextRound();
  }
  // With no await above, this is what makes the function a coroutine.
  co_return;
}

void HazariOfflineScoreboard::MoveDealerIcon(int seat) {
  MoveTo(dealerIcon, DealerPlace(*table.seats[seat]), kDealerMoveSeconds);
}

// Acts only when the match is over: it then plays the ending and returns true, which keeps
// CloseDeal from dealing again.
bool HazariOfflineScoreboard::ShowScoreboard() {
  if (!IsHazariMatchOver(playerScores)) return false;
  const int position = PrizePosition(playerScores, kOwnSeat);
  const bool isPlayerWin = position == 1;
  ShowMatchEndAnim(isPlayerWin);
  if (table.isDressed) {
    dressedMatchEnded.Raise(playerScores, position);
  } else {
    LoadScoreBoard(isPlayerWin);
    board.Show(kBoardDimming, kBoardFadeSeconds);
  }
  return true;
}

void HazariOfflineScoreboard::HideScoreboard(std::function<void()> callback) {
  const Tween exit = SlideOut(board, kBoardExit);
  if (callback) exit.OnComplete(std::move(callback));
}

void HazariOfflineScoreboard::ShowMatchEndAnim(bool isPlayerWin) {
  if (isPlayerWin) winParticle.Play();
  PlayTableSound(isPlayerWin ? TableSound::MATCH_WIN : TableSound::LOSE_MATCH);
}

void HazariOfflineScoreboard::LoadScoreBoard(bool isPlayerWin) {
  board.SetVerdict(isPlayerWin);
  // The rows follow the ranking, not the seats: if RankSeats gives 2, 0, 3, 1, the first row shows
  // seat 2 and the second the player. The board needs a row for each seat.
  for (int place = 0; const int seat : RankSeats(playerScores)) {
    RankingRow& row = *board.rows[place++];
    row.Show(*table.seats[seat], playerScores[seat], seat == kOwnSeat);
    if (seat == kOwnSeat && table.isFirstLaunch) row.playerName.SetText(Caption{"You", "আপনি"}.Text());
  }
  // On a first launch the board has no buttons, so the timer takes the player back to the lobby
  // after 4 seconds.
  if (!table.isFirstLaunch) return;
  board.HideButtons();
  After(kFirstBoardSeconds, GoBackToLobby);
}

}  // namespace orlimar::leads

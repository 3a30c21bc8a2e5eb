/*
 * Shows the final board of a dressed Hazari match and pays out the prize and the experience.
 * LoadScoreboard fills the board and starts Present, which waits, slides the board in, turns on
 * the buttons and settles. Settle is also reached when the component quits or is destroyed, and
 * `unsettled` tells it whether anything is still owed.
 */
#include "games/leads/dressing/dressed_leaderboard.hpp"

#include "games/leads/hand/panel_slide.hpp"
#include "games/leads/hand/table_coins.hpp"
#include "rules/leads/stakes.hpp"
#include "rules/leads/standings.hpp"
#include "services/scenes/scene_loader.hpp"
#include "services/sound/audio_manager.hpp"

namespace orlimar::leads {
namespace {

constexpr float kPauseBeforeBoard = 2.5f;
constexpr PanelSlide kIn{.seconds = 1.5f, .dimming = 0.65f, .fadeSeconds = 1.5f, .overshoots = true};

}  // namespace

OfflineToOnlineLeaderboard::OfflineToOnlineLeaderboard(Node& node, const FinalBoard& board, int entryFee)
    : Component(node), board(board), entryFee(entryFee) {
  WithClick(board.lobby).OnClick(*this, [this] { GoBackToLobby(); });
  WithClick(board.playAgain).OnClick(*this, [this] { PlayAgain(); });
}

void OfflineToOnlineLeaderboard::LoadScoreboard(const LeadSeats& seats, const PerSeat<int>& playerScores,
                                                int playerFinalPosition) {
  // Set before the routine starts, so that leaving during the pause or the slide still pays.
  unsettled = playerFinalPosition;
  board.Fill(seats, playerScores, RankSeats(playerScores), playerFinalPosition);
  StartRoutine(Present(playerFinalPosition));
}

Routine OfflineToOnlineLeaderboard::Present(int position) {
  co_await Seconds(kPauseBeforeBoard);
  co_await SlideIn(board.dialog, kIn);
  board.lobby.SetActive(true);
  board.playAgain.SetActive(true);
  // Pays before the animations, which only show the amounts.
  Settle();
  board.ShowXpAnim(HazariXp(position));
  if (const int prize = HazariPrize(entryFee, position); prize > 0) board.ShowCoinTextAnim(prize);
}

void OfflineToOnlineLeaderboard::Settle() {
  // Taking the position out also clears it, so a later call from OnQuit or OnDestroy finds nothing
  // and returns.
  const std::optional<int> position = std::exchange(unsettled, std::nullopt);
  if (!position) return;
  GivePlayerXp(HazariXp(*position));
  if (const int prize = HazariPrize(entryFee, *position); prize > 0) GivePlayerWinningCoin(prize);
}

void OfflineToOnlineLeaderboard::GoBackToLobby() {
  // `leaving` lets only the first click load the menu.
  if (!std::exchange(leaving, true)) SceneLoader::Instance()->LoadMainMenu();
}

void OfflineToOnlineLeaderboard::PlayAgain() { PlayAnotherMatch(*this, entryFee); }

}  // namespace orlimar::leads

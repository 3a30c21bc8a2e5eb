/*
 * Closes an online Hazari match: the score event, coins and experience come first, then the show.
 * GameEnd turns the ranking into the player's prize position and stores it, and the payout, the
 * confetti, the waiting time and the board all read that stored value. A routine then waits, fills
 * the board, slides it in, shows the rewards and ends with an advert. The two buttons lead to the
 * main menu or to another match at the same fee.
 */
#include "games/leads/online/hazari/hazari_leaderboard.hpp"

#include "account/profile/player_profile.hpp"
#include "account/session.hpp"
#include "games/leads/hand/panel_slide.hpp"
#include "games/leads/hand/table_coins.hpp"
#include "kit/feedback/table_sounds.hpp"
#include "kit/online/lobby_player.hpp"
#include "rules/leads/stakes.hpp"
#include "services/adverts/ad_manager.hpp"
#include "services/language/caption.hpp"
#include "services/scenes/scene_loader.hpp"
#include "services/sound/audio_manager.hpp"

namespace orlimar::leads {
namespace {

constexpr float kWaitWhenPlaced = 2.5f;
constexpr float kWaitOtherwise = 0.5f;
constexpr PanelSlide kDrop{.place = {0, -50}, .seconds = 0.75f, .dimming = 0.8f, .fadeSeconds = 0.5f};
constexpr float kBoardRestY = -22.5f;
constexpr float kBoardSettleSeconds = 0.25f;
constexpr float kPauseBeforeAdvert = 2;
// What each landing coin adds to the counter, until the last one puts it right.
constexpr int kCoinValue = 5;

}  // namespace

HazariMpScoreboardUi::HazariMpScoreboardUi(Node& node, const OnlineTable& table, CoinPill& gameCost,
                                           HazariMpEventHelper& analytics)
    : Component(node),
      seats(table.seats),
      entryFee(table.description.Cost()),
      gameCost(gameCost),
      analytics(analytics),
      board(BuildFinalBoard(node)),
      playerWinningParticle(node.AddChild<Particles>("confetti", At(0, -40, 700, 60), Confetti())) {
  playerWinningParticle.SetSortingOrder(layer::kFlight);
  WithClick(board.lobby).OnClick(*this, [this] { GoBackToLobby(); });
  WithClick(board.playAgain).OnClick(*this, [this] { PlayAgain(); });
}

void HazariMpScoreboardUi::GameEnd(const PerSeat<int>& scoreForUi, const std::vector<int>& ranking) {
  analytics.MatchCompleteEvent(scoreForUi, ranking);
  // Has to be set before Settle and Celebrate, which both go by it; at its initial
  // kNoPrizePosition the player would get no coins.
  position = PrizePositionIn(ranking, kOwnSeat);
  Settle();
  if (PlayerWin()) Celebrate();
  StartRoutine(ShowFinalLeaderboard(scoreForUi, ranking));
}

int HazariMpScoreboardUi::GetWinningAmount() const { return HazariPrize(entryFee, position); }

void HazariMpScoreboardUi::Settle() {
  if (PlayerWin()) GivePlayerWinningCoin(GetWinningAmount());
  GivePlayerXp(HazariXp(position));
  PlayfabPlayerProfile::Instance()->SetPlayerGameCount(position == 1);
}

void HazariMpScoreboardUi::Celebrate() {
  if (position == 1) {
    playerWinningParticle.Play();
    PlayTableSound(TableSound::MATCH_WIN);
  }
  // First place counts up from the fee, other prize positions from zero. With a fee of 100 and
  // first place, the label goes 100, 105, 110 and so on until the last coin sets the full prize.
  const int start = position == 1 ? entryFee : 0;
  const auto prize = [amount = GetWinningAmount()] { return amount; };
  gameCost.SetAmount(start);
  CoinFlyByAnimation(node, seats, {.label = gameCost.text, .start = start, .step = kCoinValue, .finalValue = prize});
}

// Takes copies, because the routine resumes after GameEnd has returned, when the caller's lists
// may be gone.
Routine HazariMpScoreboardUi::ShowFinalLeaderboard(PerSeat<int> totals, std::vector<int> ranking) {
  co_await Seconds(PlayerWin() ? kWaitWhenPlaced : kWaitOtherwise);
  board.Fill(seats, totals, ranking, position);
  board.playerName.SetText(FirstWord(board.playerName.Text()));
  // Rows go by rank, not by seat: for the ranking {2, 0, 1, 3} the first row belongs to view 2.
  // The names are read back from the labels, so Fill has to run first.
  for (int row = 0; const int view : ranking) {
    Label& name = board.rows.at(row++)->playerName;
    name.SetText(view == kOwnSeat ? Caption{"You", "আপনি"}.Text() : FirstWord(name.Text()));
  }
  co_await ScoreboradAnim();
}

Routine HazariMpScoreboardUi::ScoreboradAnim() {
  const bool offersAnother = PlayfabConstants::Instance()->IsRandomMatchMaking;
  board.playAgain.SetActive(offersAnother);
  board.lobby.SetActive(true);
  // Without its neighbour the lobby button moves to the middle and keeps its height.
  if (!offersAnother) board.lobby.SetPosition({0, board.lobby.Position().y});

  co_await SlideIn(board.dialog, kDrop);
  co_await MoveYTo(board.dialog.panel, kBoardRestY, kBoardSettleSeconds);
  board.ShowXpAnim(HazariXp(position));
  if (PlayerWin()) board.ShowCoinTextAnim(GetWinningAmount());
  co_await Seconds(kPauseBeforeAdvert);
  AdManager::Instance()->ShowInterstitialAdForced();
}

void HazariMpScoreboardUi::GoBackToLobby() {
  // The first press sets the flag, so further presses don't load the menu again.
  if (!std::exchange(lobbyButtonPressed, true)) SceneLoader::Instance()->LoadMainMenu();
}

void HazariMpScoreboardUi::PlayAgain() { PlayAnotherMatch(*this, entryFee); }

}  // namespace orlimar::leads

/*
 * Plays back a finished deal at a readable pace. SimulateGame gives the final hands to the seats,
 * opens the replay and starts a routine that shows one lead after another, then reports the end to
 * the server. Derived tables supply the scoring, the closing and what happens after too long an
 * absence. Players are looked up by the server's seat number, while the screen and the winner use
 * view positions, so seats are converted on the way.
 */
#include "games/leads/online/game_simulator.hpp"

#include "account/profile/player_profile.hpp"
#include "account/session.hpp"
#include "base/log.hpp"
#include "kit/feedback/table_sounds.hpp"
#include "services/adverts/ad_manager.hpp"
#include "services/scenes/scene_loader.hpp"

namespace orlimar::leads {
namespace {

constexpr float kSimulationStartTime = 1;
constexpr float kPlayHandTime = 0.7f;
constexpr float kShowHandTime = 1.75f;
constexpr float kRoundEndWaitTime = 1;
constexpr float kIndicatorDelay = 0.2f;
constexpr float kIndicatorHideTime = 0.5f;

}  // namespace

GameSimulator::GameSimulator(Node& node, OnlineTable table, OnlinePlayerPool& pool, MpUiManager& screen,
                             MpEvents& analytics)
    : Component(node), pool(pool), table(std::move(table)), screen(screen), analytics(analytics) {}

void GameSimulator::Start() {
  PlayfabConstants::Instance()->PlayerCurrentActivityState = table.description.activity;
  pool.Init();
  AdManager::Instance()->LoadAndShowBannerAd();
  AdManager::Instance()->LoadInterstitialAd();
}

void GameSimulator::OnDestroy() {
  // At shutdown the advert manager may already be gone.
  if (const auto adverts = AdManager::Instance()) adverts->HideBannerAd();
  Use<RoomClient>().LeaveRoom();
}

void GameSimulator::SimulateGame(const GameRecord& gameData) {
  SyncFinalCards(gameData);
  OpenReplay();
  StartRoutine(RunSimulation(gameData));
}

void GameSimulator::SyncFinalCards(const GameRecord& gameData) {
  // Covers the seats that people hold, not all the places at the table.
  for (int seat = 0; seat < pool.SeatedPeople(); ++seat) {
    const Cards finalHand = gameData.HandOf(seat);
    pool.players[seat]->SyncFinalCards(finalHand);
    analytics.GettingPlayerPlayingCardsValueInText(finalHand, seat);
  }
}

// Takes the record by value, because the routine goes on long after the caller's reference may
// have ended.
Routine GameSimulator::RunSimulation(GameRecord gameData) {
  SetAllPlayerStateTextReadyByForce();
  // From now on, more than 6 s away is too long, where 30 s were allowed before play.
  allowedTimeToRefocus = kSecondsAwayInPlay;
  co_await Seconds(kSimulationStartTime);
  for (int index = 0; const LeadRecord& lead : gameData.AllRoundData) co_await ReplayLead(lead, index++);
  co_await CloseReplay(gameData);
  PlayfabPlayerProfile::Instance()->SetPlayerHandCount(table.description.rules.LeadCount());
  // Sent after the closing has run to its end and the hand count is set, so the server does not
  // move on while this table is still showing the deal.
  pool.LocalPlayer().SendSimulationFinished();
  SetAllPlayerStateTextSortingByForce();
}

// A lead of four plays takes about 4 × 0.7 + 0.7 + 1.75 + 1 = 6.25 s.
Routine GameSimulator::ReplayLead(LeadRecord lead, int leadIndex) {
  for (const SeatCards& played : lead.PlayedCards) {
    // The server's seat finds the player, and the view position tells where on this screen the
    // cards belong.
    const int view = pool.GlobalToLocalPos(played.seat);
    pool.players[played.seat]->PlayHand(played.cards, view);
    screen.SavingPlayersCombo(view, played.cards);
    co_await Seconds(kPlayHandTime);
  }
  co_await Seconds(kPlayHandTime);

  const int winner = pool.GlobalToLocalPos(lead.WinnerPlayerIndex);
  // Not awaited: the indicator runs beside the glow and the pause below, and does not lengthen the
  // lead.
  StartRoutine(ShowWinnerOfCurrentRound(winner));
  screen.ShowCardGlow(winner, leadIndex);
  co_await Seconds(kShowHandTime);

  TakeAwayCards(table.hands, winner);
  screen.ClearLead();
  ScoreLead(lead, leadIndex, winner);
  co_await Seconds(kRoundEndWaitTime);
}

Routine GameSimulator::ShowWinnerOfCurrentRound(int winner) {
  co_await table.display.GrowIndicator(winner, 1, kIndicatorDelay);
  if (winner == kOwnSeat) PlayTableSound(TableSound::PER_HAND_WIN_SOUND);
  screen.ShowPlayerPerLeadWinningComboName(winner);
  co_await Seconds(kIndicatorHideTime);
  table.display.HideIndicator();
}

void GameSimulator::SetAllPlayerStateTextReadyByForce() {
  for (const auto& player : pool.players) player->ShowState(true);
}

void GameSimulator::SetAllPlayerStateTextSortingByForce() {
  for (const auto& player : pool.players) player->ShowState(false);
}

void GameSimulator::OnPause(bool paused) {
  LogDebug("Activity {}!", paused ? "paused" : "resumed");
  if (paused) {
    currentTimeOnLeave = Use<Clock>().Now();
  } else if (const auto left = std::exchange(currentTimeOnLeave, std::nullopt)) {
    // The stored time has just been emptied, so a resume without a new pause does nothing. During
    // play, 6 s away is still accepted and 7 s is not.
    const int away = SessionTime(Use<Clock>(), *left);
    LogDebug("Away from the table for {} s", away);
    if (away > allowedTimeToRefocus) TimeOut();
  }
}

void GameSimulator::GoBackToLobby() { SceneLoader::Instance()->LoadMainMenu(); }

}  // namespace orlimar::leads

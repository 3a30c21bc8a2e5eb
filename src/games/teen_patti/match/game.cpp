/*
 * Runs one hand as a chain of routines: shuffle, deal on screen, betting, then showdown, payout
 * and clearing. The betting itself belongs to the round, so the chain stops at StartRound and is
 * taken up again by FinishMatch. RestartGame clears the card pools and goes back to
 * OnGameInitialized for the next deal.
 */
#include "games/teen_patti/match/game.hpp"

#include "games/teen_patti/view/strength_meter.hpp"
#include "kit/feedback/table_sounds.hpp"
#include "kit/table/table_menu.hpp"
#include "services/adverts/ad_manager.hpp"

namespace orlimar::teen_patti {
namespace {

constexpr float kPauseBeforeDeal = 1;
constexpr float kPauseBetweenCards = 0.15f;
constexpr float kPauseBeforeVerdict = 0.7f;
constexpr float kWinnerStep = 1;
constexpr float kPauseBeforeSplit = 0.1f;
constexpr float kPauseBeforeRestart = 0.5f;

}  // namespace

void TeenPattieGame::Start() { AdManager::Instance()->LoadAndShowBannerAd(true); }

void TeenPattieGame::OnGameInitialized() {
  ui.panels.UpdateInfoPanel();
  // The first caller moves on one seat before each deal and wraps around: with five seats, 4 is
  // followed by 0.
  calls.CallSystem_Index = (calls.CallSystem_Index + 1) % kSeatCount;
  ui.stack.UpdateClientPlayerAmountInUI("", true);
  StartDistributingCards();
}

void TeenPattieGame::StartDistributingCards() {
  DistributeCards();
  StartRoutine(DistributeCardInUI());
}

void TeenPattieGame::DistributeCards() {
  deck.ShuffleCards();
  // The hands are settled here, before a card moves on screen; the routine that follows only shows
  // them.
  for (Player* player : players) player->SetCards(deck.HandOf(player->indexInPlayerPool));
}

Routine TeenPattieGame::DistributeCardInUI() {
  // Still the countdown's up to the first card: the pile waits before the dealer, and a question to leave holds it.
  co_await CountdownSeconds(kPauseBeforeDeal + kPauseBetweenCards);
  ui.pot.HandDealt();
  bool first = true;
  for (int pass = 0; pass < DISTRIBUTION_PER_PLAYER; ++pass) {
    // Each pass gives every seat one card before anyone gets the next.
    for (TeenPattiePlayer* player : ui.playerList) {
      // The first card skips this pause, as the wait above already includes it.
      if (!std::exchange(first, false)) co_await Seconds(kPauseBetweenCards);
      PlayTableSound(TableSound::CARD_DEAL);
      player->RevealingCard(pass);
    }
  }
  StartGame();
}

void TeenPattieGame::StartGame() {
  ui.seats.EnableSeeCardBtn(true);
  ui.view.bidPanel.SetBidButtons(true);
  StartRound();
}

Routine TeenPattieGame::FinishMatch() {
  ShowCard();
  co_await Seconds(kPauseBeforeVerdict);
  const std::vector<SeatHand> hands = ui.Hands();
  // The list holds one winner, or two when another seat holds an equal hand. The steps below rely
  // on that: they take the front as the first winner and the back as the second.
  std::vector<int> winners{GetWinnerIndex(hands)};
  const int anotherWinner = CheckIsThereAnySameCardHolder(hands, winners.front());
  if (anotherWinner != kNoSeat) winners.push_back(anotherWinner);
  for (int seat : winners) ui.seats.ShowWinnerGlow(seat, true, true);
  co_await StartWinningMovement(winners);
  co_await TakeAllCards(winners);
}

void TeenPattieGame::ShowCard() {
  for (int seat = 0; seat < kSeatCount; ++seat) {
    // Packed seats keep their cards as they are and take no part in the showdown.
    if (ui.playerList[seat]->isPacked) continue;
    TeenPattieCardPool& pool = ui.view.places[seat].cards;
    pool.ShowdownCards(seat);
    ui.seats.ResizeAIPlayerCardScale(seat);
    pool.FlipAllCardsForTeenPattie({}, SeatPresenter::kFlipSeconds);
  }
  ui.seats.EnableSeeCardBtn(false);
}

Routine TeenPattieGame::StartWinningMovement(std::vector<int> winners) {
  const bool split = winners.size() > 1;
  co_await Seconds(kWinnerStep);
  for (int seat : winners) {
    const Caption rank = RankCaption(ui.playerList[seat]->Rank());
    ui.messages.ShowAIPlayerMessage(seat, Caption{" wins the match holding {} card", "{} নিয়ে জিতলেন"}.With(rank));
  }
  co_await Seconds(split ? kPauseBeforeSplit : 0);
  ui.pot.AnimateWinnerAmount(winners.front());
  if (split) ui.pot.AnimateWinnerAmountSecond(winners.back());
  co_await Seconds(kWinnerStep);
  // The money is paid a second after the winning amounts start to move: 2 seconds into this
  // routine for one winner, 2.1 for a split.
  ui.pot.WinnigMoney(winners);
  co_await Seconds(kWinnerStep);
}

Routine TeenPattieGame::TakeAllCards(std::vector<int> winners) {
  co_await Seconds(kWinnerStep);
  for (int seat : winners) {
    ui.seats.ShowWinnerGlow(seat, false, false);
    ui.seats.SetDefaultImageSizeCallEnd(seat);
  }
  for (const Place& place : ui.view.places) place.cards.ResetCardPool();
  ui.view.strengthMeter.DisabaleCardStrength();
}

Routine TeenPattieGame::RestartGame() {
  // `adFlag` starts at 1, so the first restart shows no advert, the second does, and so on by
  // turns.
  if (adFlag++ % 2 == 0) AdManager::Instance()->ShowInterstitialAdForced();
  for (int seat = 0; seat < kSeatCount; ++seat) ui.view.places[seat].cards.ResetCardPoolObject(seat);
  co_await CountdownSeconds(kPauseBeforeRestart);
  OnGameInitialized();
}

}  // namespace orlimar::teen_patti

/*
 * Drives the rounds, with each stage started by the end of the one before. The countdown's end
 * turns up the main card; then come the first betting, the first two cards and, unless one of them
 * matches, the final betting and the remaining cards. The result is announced and paid, and the
 * person's settled seat starts the next round. The cards are arranged before the countdown ends,
 * so the dealing only reveals them.
 */
#include "games/andar_bahar/game.hpp"

#include "account/xp/xp_system.hpp"
#include "games/andar_bahar/dealer/card_pool.hpp"
#include "games/andar_bahar/view/side_look.hpp"
#include "kit/feedback/table_sounds.hpp"

namespace orlimar::andar_bahar {
namespace {

constexpr float kBettingSeconds = 10;
constexpr float kBeforePayout = 1;

}  // namespace

void AndarBaharGameManager::Start() {
  // The order is needed: Init takes the dealer from the players created just before it, and the
  // deal needs the deck and the dealer that Init stores.
  deck.Init();
  playerPool.InitAllPlayers();
  game.Init(playerPool.GetPlayers(), deck);
  game.DistributeCards();
}

AndarBaharGame::AndarBaharGame(Node& node, AndarBaharUiManager& ui, AndarBaharPlayerController& playerController)
    : Component(node), ui(ui), playerController(playerController) {
  ui.countdownEnded.Connect(*this, [this] { PlayInitialCard(); });
  playerController.SecondRoundBidStart.Connect(*this, [this] { PlaySecondFirstTwoCards(); });
  playerController.ShowFinalCards.Connect(*this, [this] { PlayFinalCards(); });
}

void AndarBaharGame::Init(const Players& players, Deck& tableDeck) {
  numberofActivePlayer = DrawSeatCount(GetRandom());
  botprofileChangeCounter = DrawRoundsUntilReseating(GetRandom());
  // One of the seats in play is the person's, so five seats need four bots. They arrive one by one
  // while the setup goes on.
  StartRoutine(playerController.BotProfileGenerator(numberofActivePlayer - 1));
  playerController.PlayerProfileLoad();
  dealer = players.at(0);
  deck = &tableDeck;
}

void AndarBaharGame::DistributeCards() {
  deck->ShuffleCards();
  // The namespace picks the rules' function instead of this method of the same name. NextSide must
  // be the side that really gets the first card, or the computed winner and the cards shown would
  // disagree.
  const Deal deal = andar_bahar::DistributeCards(deck->Cards(), AndarBaharCardPool::NextSide());
  dealer->SetCards(deal.cards);
  Pool().CreatingCardVisual(deal.cards);
  dealer->distributedCards.clear();
}

void AndarBaharGame::PlayInitialCard() {
  Pool().PlayInitialCard([this] { FirstBiddingStart(); });
}

void AndarBaharGame::StartBetting(Caption announcement) {
  PlayTableSound(TableSound::CLIENT_TURN);
  ui.SetGameNotification(std::move(announcement));
  playerController.StartBiddingTimerForAllPlayer(numberofActivePlayer, kBettingSeconds);
}

void AndarBaharGame::PlaySecondFirstTwoCards() {
  Pool().PlayAndarBaharFirstTwoCards([this] { FinalBiddingStart(); }, [this] { WinCheck(); });
}

void AndarBaharGame::PlayFinalCards() {
  Pool().PlayAndarBaharAllCards([this] { WinCheck(); });
}

void AndarBaharGame::WinCheck() { StartRoutine(WinShowDelay(Pool().AndarWin())); }

Routine AndarBaharGame::WinShowDelay(bool andarWin) {
  // Granted for each round that reaches a result, whether the person won, lost or did not bet.
  XP_System::Instance()->Add_XP(kXpPerRound);
  PlayTableSound(TableSound::PER_HAND_WIN_SOUND);
  ui.SetGameNotification(
      Caption{"{} Wins", "{} জিতেছে"}.With(kSideLooks[andarWin ? Side::kAndar : Side::kBahar].Title()));
  andarWin ? ui.AndarGlow() : ui.BaharGlow();
  // Leaves the announcement and the glow one second before the chips start to move.
  co_await Seconds(kBeforePayout);
  playerController.WinCheckForAllPlayer(andarWin ? Side::kAndar : Side::kBahar, [this] { StartOfNextRound(); });
}

void AndarBaharGame::StartOfNextRound() {
  playerController.BotPreviousDataReset();
  // The new deal runs as the reset's callback, so the old cards are dealt with before new ones are
  // created.
  Pool().ResetPool([this] { DistributeCards(); }, 0);
  ui.GameStartTimerStart();
  // A counter of 3 falls to 2 and 1 in two rounds, which return here; the third brings it to 0,
  // draws a new interval and changes the seats.
  if (--botprofileChangeCounter > 0) return;
  botprofileChangeCounter = DrawRoundsUntilReseating(GetRandom());
  GenerateNewBotProfile();
}

void AndarBaharGame::GenerateNewBotProfile() {
  const Reseating next = Reseat(numberofActivePlayer, GetRandom());
  // The next betting opens with this count, so it has to change together with the profiles shown
  // at the seats.
  numberofActivePlayer = next.seatCount;
  for (int seat : next.newcomers) playerController.SingleBotProfileGenerator(seat);
  for (int seat : next.emptied) playerController.MakeBotProfileInActive(seat);
}

}  // namespace orlimar::andar_bahar

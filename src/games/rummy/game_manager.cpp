/*
 * Carries one deal from the antes to the scoreboard. Open runs the opening steps in sequence, and
 * PlayerTurn then starts a seat's turn; the seat's discard makes Piles raise turnEnded, which
 * calls PlayerTurn for the next seat. A win sets isGameOver, and the next PlayerTurn shows the
 * scoreboard instead of starting a turn.
 */
#include "games/rummy/game_manager.hpp"

#include "account/coins/coin_system.hpp"
#include "games/rummy/computer_seat.hpp"
#include "games/rummy/profiles.hpp"
#include "games/rummy/stakes.hpp"
#include "kit/feedback/table_sounds.hpp"
#include "services/adverts/ad_manager.hpp"
#include "services/analytics/analytics_manager.hpp"

namespace orlimar::rummy {
namespace {

constexpr float kPauseBeforeAnte = 0.2f;
constexpr float kAnteFlightSeconds = 0.5f;
constexpr float kPauseBetweenSteps = 0.3f;
constexpr float kDealSecondsPerSeat = 0.2f;
constexpr float kPauseBeforeTurn = 0.5f;

}  // namespace

IndianRummyGameManager::IndianRummyGameManager(Node& root, const TableView& view, IndianRummyDeck deck,
                                               const std::vector<int>& seats)
    : Singleton(root),
      piles(root.AddComponent<Piles>(view.closedPile, view.openPile, std::move(deck))),
      person(root.AddComponent<PersonSeat>(view, piles)),
      view(view),
      menu(root.AddComponent<IndianRummyProfileMenu>(view.menu, person)),
      input(root.AddComponent<IndianRummyInputManager>(person, menu)),
      screens(
          root.AddComponent<IndianRummyUIManager>(BuildResultView(root, static_cast<int>(seats.size())), view, menu)),
      players{&person} {
  person.won.Connect(*this, [this] { OnPersonWon(); });
  for (int seat : seats) {
    // The person is already first in `players` and must not be added again.
    if (seat == kOwnSeat) continue;
    players.push_back(&root.AddComponent<ComputerSeat>(seat, view, piles));
    // Setting the flag is enough here: a computer checks its hand after the deal or a discard, and
    // in both cases a PlayerTurn is still to come.
    players.back()->won.Connect(*this, [this] { GameOverNow(); });
  }
  piles.turnEnded.Connect(*this, [this] { PlayerTurn(); });
}

void IndianRummyGameManager::Start() {
  IndianRummyProfileManager profiles;
  IndianRummyPlayerVisual::LoadPlayerProfile(person.seat);
  for (IndianRummyPlayer* computer : std::span(players).subspan(1)) {
    IndianRummyAvatarVisual::LoadAvatarProfile(computer->seat, profiles.GetProfile(GetRandom()));
  }
  AdManager::Instance()->LoadAndShowBannerAd();
  if (AdmitToTable()) StartRoutine(Open());
}

void IndianRummyGameManager::OnDestroy() {
  const auto wallet = CoinSystem::Instance();
  if (wallet) LogEvent("indian_rummy_match_end", {{"total_coin", wallet->GetBalance()}});
}

Routine IndianRummyGameManager::Open() {
  co_await Seconds(kPauseBeforeAnte);
  co_await ChipsMove();
  co_await Seconds(kPauseBetweenSteps);
  co_await CardDistribution();
  co_await Seconds(kPauseBetweenSteps);
  co_await SetJokerCard();
  co_await Seconds(kPauseBeforeTurn);
  PlayerTurn();
}

Routine IndianRummyGameManager::ChipsMove() {
  // The person's wallet pays one ante, while the pot gains one for each seat, so three seats make
  // it 3 * kAnte.
  menu.ChipsUpdate(-kAnte);
  view.moveChip.SetActive(true);
  for (const IndianRummyPlayer* player : players) {
    view.moveChip.SetCanvasPosition(player->seat.CanvasPosition());
    co_await MoveOnCanvasTo(view.moveChip, view.pot.coin.CanvasPosition(), kAnteFlightSeconds);
    totalChips += kAnte;
    view.pot.SetAmount(totalChips);
    view.pot.Bump();
  }
  view.moveChip.SetActive(false);
}

Routine IndianRummyGameManager::CardDistribution() {
  currentPlayer = GetRandom().Range(0, static_cast<int>(players.size()));
  PlayTableSound(TableSound::CARD_SORT);
  for (IndianRummyPlayer* player : players) {
    // A seat gets its 13 cards in one run. The wait below grows with the table: 0.2 s a seat, so
    // 0.8 s for four.
    for (int i = 0; i < kHandSize; ++i) player->Deal(piles.GetHideDeckCard());
  }
  co_await Seconds(kDealSecondsPerSeat * static_cast<float>(players.size()));
  co_await person.FirstDistributionAnimation();
}

Routine IndianRummyGameManager::SetJokerCard() {
  co_await piles.HideDackToOpenDeck(kPauseBetweenSteps);
  co_await piles.MakeJokerCard(kPauseBetweenSteps);
  isGameStart = true;
}

void IndianRummyGameManager::PlayerTurn() {
  if (isGameOver) {
    // A drag still held is ended first, so that its card is laid back in the row before the hand
    // freezes and the later release does nothing.
    input.OnEndDrag();
    person.Freeze();
    PlayTableSound(TableSound::TRUMP_BREAK);
    StartRoutine(screens.ShowScoreBoard(players, totalChips));
    return;
  }
  IndianRummyPlayer& player = *players[currentPlayer];
  // Moves on before the turn starts, and wraps: with three seats, index 2 is followed by 0.
  currentPlayer = (currentPlayer + 1) % static_cast<int>(players.size());
  player.PlayerTurn();
}

// After a win in the person's own turn, before the draw, no discard will come to end that turn.
void IndianRummyGameManager::OnPersonWon() {
  GameOverNow();
  // Must be tested before Freeze, which ends the turn. A discard has already ended it when the
  // hand is checked, so then this is false and turnEnded leads to the scoreboard.
  if (person.IsTurn()) After(kPauseBeforeTurn, [this] { PlayerTurn(); });
  person.Freeze();
}

}  // namespace orlimar::rummy

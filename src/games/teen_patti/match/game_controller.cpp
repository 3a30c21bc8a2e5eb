/*
 * Sets up the table and then drives the cycle of hands. When the round reports that it is
 * finished, StartAgain awaits the showdown, a refill if the person cannot pay the boot, the boot
 * collection and the next deal, strictly in that order. The following `finished` starts the cycle
 * again.
 */
#include "games/teen_patti/match/game_controller.hpp"

#include "account/coins/coin_system.hpp"
#include "kit/table/table_menu.hpp"

namespace orlimar::teen_patti {
namespace {

constexpr float kPauseBeforeBoot = 0.2f;
constexpr float kPauseBetweenBoots = 0.5f;
constexpr float kBootFlightSeconds = 0.6f;
constexpr int kCountDownFrom = 2;

}  // namespace

TeenPattieGameController::TeenPattieGameController(Node& node, TeenPattieUIManager& ui, TeenPattieGame& game,
                                                   TeenPattieRound& round, TeenPattieCallSystem& calls)
    : GameController(node, game), ui(ui), myGame(game), calls(calls) {
  round.finished.Connect(*this, [this] { StartRoutine(StartAgain()); });
}

std::vector<TeenPattiePlayer*> TeenPattieGameController::GetPlayerList() const {
  std::vector<TeenPattiePlayer*> seats;
  // The cast is to a reference, so a player of another type throws std::bad_cast instead of
  // leaving a null in the list.
  for (Player* player : players) seats.push_back(&dynamic_cast<TeenPattiePlayer&>(*player));
  return seats;
}

void TeenPattieGameController::OnGameControllerInitialized() {
  ui.RegisterPlayers(GetPlayerList());
  ui.panels.UpdateConfirmPanel();
  calls.CallSystem_Index = GetRandom().Range(0, kSeatCount);
  ui.stack.InitializedPlayerChipsAmount(StartingStack(CoinSystem::Instance()->GetBalance()));
  // The base step comes last, when the limits, the first caller and the stacks are already set.
  GameController::OnGameControllerInitialized();
}

Routine TeenPattieGameController::StartAgain() {
  co_await myGame.FinishMatch();
  co_await RefillForTheBoot();
  co_await Timer();
  co_await myGame.RestartGame();
}

Routine TeenPattieGameController::RefillForTheBoot() {
  if (ui.Person().playerChips >= bootLimit) co_return;
  // The flag is raised before the call, so a refill that answers at once still lowers it and the
  // wait ends.
  bootHeld = true;
  ui.refill.HoldBoot(Guard([this] { bootHeld = false; }));
  co_await Until([this] { return !bootHeld; });
}

Routine TeenPattieGameController::Timer() {
  ui.messages.ShowDealerTitleOnUI(kNoSeat, {"Collecting Boot Money", "বুট নেওয়া হচ্ছে"});
  co_await CountdownSeconds(kPauseBeforeBoot);
  // The count runs beside the boot collection and is not awaited. It shows 2, 1 and 0 after 1, 2
  // and 3 seconds; five boots take 2.5 seconds, and the restart's half second brings the deal in
  // at about the 0.
  StartRoutine(CountDown());
  co_await TakingBootMoney();
}

Routine TeenPattieGameController::CountDown() {
  for (int left = kCountDownFrom; left >= 0; --left) {
    co_await CountdownSeconds(1);
    ui.messages.ShowDealerTitleOnUI(kNoSeat, Caption{"Starting Game in {}s", "{} সেকেন্ডে খেলা শুরু"}.With(left));
  }
}

Routine TeenPattieGameController::TakingBootMoney() {
  for (int seat = 0; seat < kSeatCount; ++seat) {
    ui.pot.TakeBoot(seat);
    co_await CountdownSeconds(kPauseBetweenBoots);
    ui.pot.AnimatePlayerChaal(TeenPattieCardAnimate::kBoot, seat);
    ui.pot.UpdateBoardAmount(ui.pot.TotalBidAmountInARound(), kBootFlightSeconds);
  }
  co_await NextFrame();
}

}  // namespace orlimar::teen_patti

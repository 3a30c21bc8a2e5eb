/*
 * Builds the online-room look over a paid offline table and connects it to the table's scoreboard.
 * Both entry points go through AddRoomLook for timers, info panel and gifts, then add what their
 * game needs: a coin counter, prize panel and final leaderboard for Hazari, a fee pot for Nine
 * Card. After that the scoreboards' signals drive everything.
 */
#include "games/leads/dressing/dressing.hpp"

#include "games/leads/dressing/dressed_leaderboard.hpp"
#include "games/leads/dressing/dressed_pot.hpp"
#include "games/leads/dressing/dressing_manager.hpp"
#include "games/leads/hand/prize_panel.hpp"
#include "games/leads/hand/table_coins.hpp"
#include "kit/gifts/gift_manager.hpp"
#include "kit/table/table_menu.hpp"
#include "rules/leads/stakes.hpp"
#include "services/sound/audio_manager.hpp"

namespace orlimar::leads {
namespace {

// With the seat number of 1 to 3 added, Hazari timers stop between 26 and 42. Counting down from
// 55, a computer seat is ready after about 14 to 30 seconds.
constexpr ReadyTimes kHazariReadyTimes{25, 39};
// Here the timers stop between 31 and 47, so the seats are ready after about 9 to 25 seconds.
constexpr ReadyTimes kNineCardReadyTimes{30, 44};
// What each landing coin of a prize adds to the counter, until the last one puts it right.
constexpr int kCoinValue = 5;

Node& AddRoomLook(const OfflineTable& table, MatchLoop& loop, ReadyTimes readyTimes) {
  Node& dressing = AddGroup(table.root, "dressing");
  dressing.AddComponent<OfflineToOnlineManager>(table, loop, readyTimes);
  auto& info = dressing.AddComponent<PlayerInfoPanel>();
  TableMenu::Instance()->CloseOnBack([&info] {
    // The result tells the menu whether this press closed something, so a hidden panel must answer
    // false.
    if (!info.IsShown()) return false;
    info.HidePlayerInfoPanel();
    return true;
  });
  AddGifts(dressing, {table.seats.begin(), table.seats.end()});
  return dressing;
}

void FlyPrize(Node& dressing, const LeadSeats& seats, CoinPill& counter, int fee, int position) {
  const int prize = HazariPrize(fee, position);
  // Without a prize no coins fly, and the counter keeps what it read before.
  if (prize == 0) return;
  // The winner's counter climbs from 0, another prize place's from the fee. The steps of 5 need
  // not add up to the prize, so finalValue supplies the exact end.
  const int start = position == 1 ? 0 : fee;
  counter.SetAmount(start);
  CoinFlyByAnimation(
      dressing, seats,
      {.label = counter.text, .start = start, .step = kCoinValue, .finalValue = [prize] { return prize; }});
}

}  // namespace

void AddHazariDressing(const OfflineTable& table, MatchLoop& loop, HazariOfflineScoreboard& scoreboard) {
  const int fee = table.description.Cost();
  Node& dressing = AddRoomLook(table, loop, kHazariReadyTimes);
  CoinPill& playerCoins = AddPlayerCoins(table.seats);
  playerCoins.SetAmount(fee);

  auto& prizes = dressing.AddComponent<GameAmountPanel>(fee);
  Button& prizesButton = WithClick(table.corners.AddBesideBack("prizes", "icons/trophy"));
  prizesButton.OnClick(prizes, [&prizes] { prizes.ShowGameInfoPanel(); });
  TableMenu::Instance()->CloseOnBack([&prizes] {
    if (!prizes.IsShown()) return false;
    prizes.HideGameInfoPanel();
    return true;
  });

  auto& leaderboard = dressing.AddComponent<OfflineToOnlineLeaderboard>(BuildFinalBoard(dressing), fee);
  // The seats and the fee are captured by value because the handler runs long after `table` may be
  // gone. The nodes it holds by reference live under the dressing, which owns the connection, or
  // at the seats.
  scoreboard.dressedMatchEnded.Connect(dressing, [&dressing, &playerCoins, &leaderboard, seats = table.seats, fee](
                                                     const PerSeat<int>& totals, int position) {
    FlyPrize(dressing, seats, playerCoins, fee, position);
    leaderboard.LoadScoreboard(seats, totals, position);
  });
}

void AddNineCardDressing(const OfflineTable& table, MatchLoop& loop, NinecardOfflineScoreboard& scoreboard) {
  Node& dressing = AddRoomLook(table, loop, kNineCardReadyTimes);
  auto& pot = dressing.AddComponent<FakeOnlineWinningAmount>(table.seats, table.description.Cost());
  scoreboard.feeDue.Connect(pot, [&pot](int draws) { pot.TakingGameFeeAnim(draws); });
  scoreboard.matchWon.Connect(pot, [&pot](int winner) { pot.OnMatchWon(winner); });
}

}  // namespace orlimar::leads

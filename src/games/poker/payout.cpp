/*
 * Ends a hand by paying out the pots and clearing the cards. OnShowDown judges the pots and takes
 * one of two ways, for a single pot or for side pots; SetWinning serves a hand that ends without a
 * showdown. Dimming and taking away the cards run as routines beside the payment, while the waits
 * here hold back the next hand until they are done. owedToPlayer tracks what the own seat has won
 * at a showdown but not yet received.
 */
#include "games/poker/payout.hpp"

#include "account/coins/coin_system.hpp"
#include "games/poker/poker_player.hpp"
#include "games/poker/pot_manager.hpp"

namespace orlimar::poker {
namespace {

constexpr float kDimDelay = 2;
constexpr float kPauseWithoutShowdown = 5;
// The cards take 13.4 s to go, so no next hand may come sooner than this.
constexpr float kNextHandDelay = 14;
constexpr float kCardsStay = 11;
constexpr float kPauseAfterBoard = 0.6f;
constexpr float kPauseAfterSeat = 0.3f;

// The pause after a side pot, or after one of its winners, grows by these with each.
constexpr double kSecondsPerPot = 2;
constexpr double kSecondsPerWinner = 1.5;
constexpr double kPauseAfterSidePots = 10;

// Adds up the seat's share of each pot it has won: with shares of 100 and 40 in two pots, the
// result is 140.
int WinningsOf(int seat, const std::vector<PotResult>& pots) {
  int chips = 0;
  for (const PotResult& pot : pots) {
    if (std::ranges::count(pot.winners, seat, &Winner::seat) > 0) chips += pot.Share();
  }
  return chips;
}

}  // namespace

Routine Payout::OnShowDown(Deal deal) {
  for (const int seat : round.betting.CurrentHandPlayers()) round.User(seat).visual.ShowCards();
  const std::vector<PotResult> pots = JudgePots(round.betting, deal);
  // Noted before any chips move, since side pots are paid over many seconds. Pay takes each
  // payment off again, so whatever remains at any moment is still due.
  owedToPlayer = WinningsOf(kOwnSeat, pots);
  if (round.betting.GetPots().HasSidePot()) {
    co_await SetWinnersForSidePots(pots);
    co_return;
  }
  PaySinglePot(pots.front());
  StartRoutine(TakeAwayCards());
  co_await Seconds(kNextHandDelay);
}

void Payout::PaySinglePot(const PotResult& pot) {
  for (const Winner& winner : pot.winners) {
    SendChipsToWinner(winner, pot.Share());
    round.User(winner.seat).visual.view.emotes.EmoteManager(Mood::kHappy);
  }
  PotManager::Instance()->ResetPotAmount();
  // The cards are dimmed once for the whole pot, with all its winners, so that those who split it
  // all keep their winning cards lit.
  StartRoutine(DisableAllExceptWinner(pot.winners));
}

// Takes the pots by value, because the routine goes on using them across its waits.
Routine Payout::SetWinnersForSidePots(std::vector<PotResult> pots) {
  int potsPaid = 0;
  int winnerCount = 0;
  for (const PotResult& pot : pots) {
    if (pot.isContested) {
      winnerCount = 0;
      for (const Winner& winner : pot.winners) {
        SendChipsToWinner(winner, pot.Share());
        StartRoutine(DisableAllExceptWinner(pot.winners));
        ++winnerCount;
        // Winners who split a pot are shown in turn: 1.5 s after the first, 3 s after the second.
        // A sole winner needs no such pause.
        if (pot.winners.size() > 1) co_await Seconds(winnerCount * kSecondsPerWinner);
      }
    } else {
      // A pot nobody else contested goes back whole, with no notice and no dimming of cards.
      Pay(pot.winners.front().seat, pot.amount);
    }
    // The count rises before it is used, so the first pot is followed by 2 s, the second by 4 s.
    co_await Seconds(++potsPaid * kSecondsPerPot);
  }
  PotManager::Instance()->ResetPotAmount();
  StartRoutine(TakeAwayCards());
  // winnerCount is that of the last contested pot. Two pots, the last with one winner, give 4 +
  // 1.5 + 10 = 15.5 s. One uncontested pot alone would give 12, so the 14 s the cards need apply
  // instead.
  const double pause = potsPaid * kSecondsPerPot + winnerCount * kSecondsPerWinner + kPauseAfterSidePots;
  co_await Seconds(std::max<double>(pause, kNextHandDelay));
}

Routine Payout::SetWinning() {
  // Needs at least one player left in the hand, and takes the first as the winner.
  PokerPlayer& winner = round.User(round.betting.CurrentHandPlayers().front());
  const HandRank hand{.RankName = "No Showdown"};
  const int chips = round.betting.GetPots().GetTotalPotAmount();
  winner.visual.ShowWinnerDetails(hand, false);
  winner.ShowWinnerNotification(chips, hand);
  // Goes straight to the stack and not through Pay, because this way of ending a hand adds nothing
  // to owedToPlayer for Pay to take off.
  winner.AddChipsToPlayer(chips);
  PotManager::Instance()->ResetPotAmount();
  co_await Seconds(kPauseWithoutShowdown);
  StartRoutine(TakeAwayCards());
  co_await Seconds(kNextHandDelay);
}

void Payout::Pay(int seat, int chips) {
  if (seat == kOwnSeat) owedToPlayer -= chips;
  round.User(seat).AddChipsToPlayer(chips);
}

void Payout::PayWhatIsOwed() {
  // Pays the remainder of an unfinished payout into the player's coins instead of the table stack.
  // The exchange sets the debt to zero, so a second call pays nothing.
  if (owedToPlayer > 0) CoinSystem::Instance()->AddCoins(std::exchange(owedToPlayer, 0), true);
}

void Payout::SendChipsToWinner(const Winner& winner, int chips) {
  PokerPlayer& user = round.User(winner.seat);
  user.ShowWinnerNotification(chips, winner.hand);
  Pay(winner.seat, chips);
  user.visual.ShowWinnerDetails(winner.hand, true);
  StartRoutine(DisableTableCardsExcept(winner.hand.winningBoardCardIndex));
}

// Holds its own copy of the winners, as it outlives the call that started it. Once the delay is
// over, a winner keeps the cards that made the hand, while the other seats still in it have theirs
// dimmed and turn sad.
Routine Payout::DisableAllExceptWinner(std::vector<Winner> winners) {
  co_await Seconds(kDimDelay);
  for (const int seat : round.betting.CurrentHandPlayers()) {
    PokerPlayerVisual& visual = round.User(seat).visual;
    if (const auto winner = std::ranges::find(winners, seat, &Winner::seat); winner != winners.end()) {
      visual.DisablePlayerCards(winner->hand.winningPlayerCardIndex);
    } else {
      visual.DisablePlayerCards();
      visual.view.emotes.EmoteManager(Mood::kSad);
    }
  }
}

Routine Payout::DisableTableCardsExcept(std::vector<int> cards) {
  co_await Seconds(kDimDelay);
  midPool.MarkCards(cards);
}

// The board goes first, then the seats one by one, empty or not. Each seat adds 0.3 s, so
// kNextHandDelay has to grow if kSeatCount or one of these pauses does.
Routine Payout::TakeAwayCards() {
  co_await Seconds(kCardsStay);
  round.ShowPlayerAction({"Taking away cards", "তাস তুলে নেওয়া হচ্ছে"});
  midPool.TakeAwayPokerCards();
  co_await Seconds(kPauseAfterBoard);
  for (int seat = 0; seat < kSeatCount; ++seat) {
    round.User(seat).visual.view.cards.TakeAwayPokerCards();
    co_await Seconds(kPauseAfterSeat);
  }
}

}  // namespace orlimar::poker

/*
 * Plays Teen Patti from the lobby door with presses on the screen, and checks that the coin
 * balance, the person's stack and the pot agree through stakes, boots, refills and leaving. An
 * emptied pot is the sign that a hand is settled, and a pot of one boot for each seat the sign
 * that the next is about to be dealt. For the long random run, Ledger keeps separate accounts, fed
 * once after each frame, which the game's own sums are compared with.
 */
#include <gmock/gmock.h>

#include "account/coins/coin_system.hpp"
#include "games/teen_patti/ui_manager.hpp"
#include "lobby/lobby_fixture.hpp"

namespace orlimar::teen_patti {
namespace {

class TeenPattiJourney : public LobbyTest {
 protected:
  // The coins are set before the door is pressed, because the stack is drawn from the balance on
  // entering.
  void Enter(int coins) {
    OpenLobby();
    driver->SetCoins(coins);
    Press("door_teen_patti");
    driver->Until(5, scene::kTeenPatti);
  }

  // Usable only while the table's scene is open, since the instance is dereferenced unchecked.
  static TeenPattieUIManager& Ui() { return *TeenPattieUIManager::Instance(); }
  static int PotAmount() { return Ui().pot.TotalBidAmountInARound(); }
};

TEST_F(TeenPattiJourney, FromTheDoorThroughAHandAndBack) {
  Enter(5000);
  EXPECT_EQ(driver->TextOf("stack_amount"), "5000");
  driver->TapWhenReady(30, "chaal");
  const int stake = Ui().Person().call;
  EXPECT_EQ(driver->Coins(), 5000 - stake);
  driver->Tap("see_cards");
  driver->Until(1, "card:" + CardName(Ui().Person().GetCards().front()));
  driver->Tap("emoji");
  driver->TapWhenReady(1, "emoji_wink");

  // Left alone, the person is packed by the ring.
  ASSERT_TRUE(driver->WaitUntil(90, [] { return Ui().Person().isPacked; }));
  EXPECT_TRUE(driver->Shows("YOU are  Packed "));
  // The others play on after the person is packed, and the pot falls to 0 when their hand is
  // settled.
  ASSERT_TRUE(driver->WaitUntil(600, [] { return PotAmount() == 0; }));
  driver->Until(6, "Starting Game in 0s");
  EXPECT_EQ(PotAmount(), kSeatCount * bootLimit);
  // A packed person wins nothing back, so the balance is down by the one stake and the new boot.
  EXPECT_EQ(driver->Coins(), 5000 - stake - bootLimit);

  // Once the next hand is dealt its boot is staked, and is lost on leaving.
  ASSERT_TRUE(driver->WaitUntil(5, [&] { return driver->CanTap("see_cards"); }));
  Press("back");
  Press("yes");
  driver->Until(5, scene::kLobby);
  // Asserted first so that the search below is sure to find an event before it is dereferenced.
  ASSERT_EQ(CountOf("teen_pattie_match_end"), 1);
  const auto end = std::ranges::find(events, "teen_pattie_match_end", &TelemetryEvent::name);
  EXPECT_EQ(*end->Find("total_coin"), EventParameter::Value(5000 - stake - bootLimit));
}

TEST_F(TeenPattiJourney, AStackShortOfTheBootIsRefilledBeforeTheBoot) {
  // 50000 coins stay off the table.
  Enter(100000);
  driver->TapWhenReady(60, "pack");
  // The stack is cut to 25 and the balance to 50025, so the 50000 off the table stay as they were.
  // The refill then brings them on: 25 + 50000 = 50025, with the pot still empty until that is
  // done.
  Ui().Person().playerChips = 25;
  driver->SetCoins(50025);
  driver->TapWhenReady(600, "refill");
  EXPECT_EQ(PotAmount(), 0);
  EXPECT_EQ(Ui().Person().playerChips, 50025);
  driver->Until(8, "Starting Game in 0s");
  EXPECT_EQ(PotAmount(), kSeatCount * bootLimit);
  EXPECT_EQ(Ui().Person().playerChips, 50025 - bootLimit);
  EXPECT_EQ(driver->Coins(), 50025 - bootLimit);
}

TEST_F(TeenPattiJourney, TheNextHandWaitsForTheAnswerToTheQuestionToLeave) {
  Enter(5000);
  driver->TapWhenReady(60, "pack");
  ASSERT_TRUE(driver->WaitUntil(600, [] { return PotAmount() == 0; }));
  ASSERT_TRUE(driver->WaitUntil(6, [] { return PotAmount() == kSeatCount * bootLimit; }));
  // The last boot has flown in, and the countdown's last moment is left before the deal.
  driver->Wait(0.6);
  driver->PressKey(Key::kEscape);
  // Long enough for the deal to have come if the question did not hold it back; once answered, it
  // comes within 4.
  driver->Wait(5);
  EXPECT_FALSE(driver->Shows("card:back")) << "dealt under the question";
  Press("no");
  EXPECT_TRUE(driver->WaitUntil(4, [&] { return driver->Shows("card:back"); }));
}

// Follows the money frame by frame, from what the seats do rather than from the pot's own sums.
class Ledger {
 public:
  explicit Ledger(TeenPattieUIManager& ui) : ui(ui) {}

  // Taking each call and leaving 0 in its place counts a stake once, however many frames it would
  // have stood there. The hand ends when the game's pot is empty while this one is not; the winner
  // is then worked out afresh from the cards.
  void Follow() {
    for (TeenPattiePlayer* seat : ui.playerList) {
      const int stake = std::exchange(seat->call, 0);
      pot += stake;
      if (seat == &ui.Person()) wallet -= stake;
    }
    if (pot == 0 || ui.pot.TotalBidAmountInARound() != 0) return;
    const std::vector<SeatHand> seats = ui.Hands();
    const int winner = GetWinnerIndex(seats);
    const int second = CheckIsThereAnySameCardHolder(seats, winner);
    // With equal best cards the pot is halved: of 1000 the person gets 500 as either holder, and
    // the whole 1000 when there is no second.
    if (winner == kPerson || second == kPerson) wallet += second == kNoSeat ? pot : pot / 2;
    wins += winner == kPerson;
    ++hands;
    pot = 0;
    bootDue = true;
  }

  void CountBoots() {
    // The boots arrive one after another, so they are booked only when the pot holds all of them.
    if (!bootDue || ui.pot.TotalBidAmountInARound() != kSeatCount * bootLimit) return;
    bootDue = false;
    pot = kSeatCount * bootLimit;
    wallet -= bootLimit;
  }

  TeenPattieUIManager& ui;
  // wallet is the change since entering, not a balance, and goes below zero on a loss.
  int pot = 0, wallet = 0, hands = 0, wins = 0;
  // False at first because the first hand takes no boot: in the journey above, 5000 coins are down
  // by the stake alone after the first chaal.
  bool bootDue = false;
};

TEST_F(TeenPattiJourney, ManyHandsOfRandomPressesKeepEveryCoinAccountedFor) {
  constexpr int kCoins = 2000000;
  constexpr int kHands = 25;
  constexpr double kLongestHand = 600;
  // Repeats are weights: chaal is 5 of the 15 entries, so a third of the picks.
  constexpr std::array kPresses = {"chaal",
                                   "chaal",
                                   "chaal",
                                   "chaal",
                                   "chaal",
                                   "plus",
                                   "minus",
                                   "see_cards",
                                   "side_show",
                                   "side_show",
                                   "pack",
                                   "side_show_accept",
                                   "side_show_reject",
                                   "refill",
                                   "close_advert"};
  Enter(kCoins);
  // A fixed seed, so that a failing run can be repeated.
  Random random(7);
  Ledger ledger(Ui());
  int refills = 0;
  while (ledger.hands < kHands) {
    const int hand = ledger.hands;
    const double began = driver->Time();
    while (ledger.hands == hand) {
      ASSERT_LT(driver->Time() - began, kLongestHand) << "hand " << hand;
      driver->RunFrame();
      // Both draws are made in each frame, whether or not the button is there, so the screen does
      // not shift the random sequence. About one frame in ten tries a press.
      if (const std::string press = random.Pick(kPresses); random.Chance(0.1f) && driver->CanTap(press)) {
        driver->Tap(press);
        refills += press == "refill";
      }
      ledger.Follow();
      ledger.CountBoots();
      // While the boots fly in, the game's sums are part way between two hands and cannot match.
      if (ledger.bootDue) continue;
      ASSERT_EQ(PotAmount(), ledger.pot);
      ASSERT_EQ(CoinSystem::Instance()->GetBalance(), kCoins + ledger.wallet);
      // A refill brings coins that were off the table on to it, and nothing else does.
      ASSERT_GE(Ui().Person().playerChips, 0);
      // A stake lowers the balance and the stack alike, so their difference moves only on a
      // refill. With playerCoins at 50000 it is 1950000 after entering and 1900000 after one
      // refill.
      ASSERT_EQ(CoinSystem::Instance()->GetBalance() - Ui().Person().playerChips, kCoins - (1 + refills) * playerCoins);
    }
  }
  // Without a win and a refill, the run would have passed without trying those sums.
  EXPECT_GT(ledger.wins, 0);
  EXPECT_GT(refills, 0);
}

}  // namespace

}  // namespace orlimar::teen_patti

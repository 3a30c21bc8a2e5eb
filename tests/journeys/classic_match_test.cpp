/*
 * Plays classic Hazari and Nine Card matches from the lobby to their end and foretells every deal.
 * Play reads the hands on the table, has the rules judge them and returns the score of each seat;
 * the tests add these up and compare the sums with the screen, the wallet and the reported events.
 * A match is reached through OpenLobby, RaiseCost and the settings panel, and AwaitHand must come
 * before a hand is grouped or played.
 */
#include "rules/leads/arrangement.hpp"
#include "rules/leads/judging.hpp"
#include "support/classic_table_fixture.hpp"

namespace orlimar {
namespace {

using Value = EventParameter::Value;

class ClassicMatch : public ClassicTableTest {
 protected:
  // The language is set before the start, because the tests look for words on screen. Events are
  // listened to last, so those of the opening are not counted.
  void OpenLobby(int coins) {
    Prefs().SetInt("currentSelectedLanguageNo", 0);
    StartAt(scene::kLobby);
    driver->Wait(4);
    driver->SetCoins(coins);
    ListenToEvents();
  }
  void Press(std::string_view name) {
    driver->TapWhenReady(10, name);
    driver->Wait(1.1);
  }
  // The arrows stay in reach offline, where no name is asked for.
  void RaiseCost(std::string_view door) {
    driver->SetOnline(false);
    for (std::string_view button : {door, {"cost_up"}, {"close"}}) Press(button);
    driver->SetOnline(true);
  }
  void CloseAdvert() {
    if (driver->CanTap("close_advert")) Press("close_advert");
  }
  void AwaitHand() {
    // An advert can come up during the wait, so it is looked for at each try.
    ASSERT_TRUE(driver->WaitUntil(15, [&] {
      CloseAdvert();
      return driver->CanTap("play");
    }));
    driver->Wait(0.2);
  }
  // Each new group goes to the front, so the weakest is made first.
  void GroupTheBestHazariHand() {
    // Arranges a copy; the cards on screen move only through the taps below. Cards outside leads 0
    // to 2 are not tapped and stay behind the new groups.
    Cards best = HandOf(0);
    ArrangeBest(kHazari, best);
    for (const int lead : {2, 1, 0}) {
      for (const Card& card : GroupOf(kHazari, best, lead)) driver->Tap("card:" + CardName(card));
      driver->Tap("group");
      driver->Wait(0.8);
    }
  }
  // Presses Play, and returns what each seat will score.
  std::vector<int> Play(const LeadGame& game, int seatCount, int starter) {
    // Hands are read before the cards are played out. Seat 0 is read again after the tap, so that
    // the judging uses the order in which Play leaves it.
    std::vector<Cards> hands;
    for (int seat = 0; seat < seatCount; ++seat) hands.push_back(HandOf(seat));
    driver->Tap("play");
    hands[0] = HandOf(0);
    std::vector<int> scores(seatCount);
    // A seat's score is the sum of its leads: winning one of 60 and one of 120 gives 180, and a
    // seat without a lead keeps 0.
    for (const PlayedLead& lead : JudgeDeal(game, hands, starter, TieRule::kHigherRanks)) {
      scores[lead.result.winner] += lead.result.score;
    }
    return scores;
  }
};

TEST_F(ClassicMatch, HazariIsPlayedToAThousandForFourEntryCosts) {
  OpenLobby(2000);
  RaiseCost("door_hazari");
  Press("settings");
  driver->Tap("classic_hazari");
  driver->Until(5, "0/1000");
  EXPECT_EQ(driver->Coins(), 1500);

  std::vector<int> totals(4);
  int deals = 0;
  while (!IsHazariMatchOver(totals)) {
    if (deals > 0) Press("okay");
    AwaitHand();
    GroupTheBestHazariHand();
    // The starter moves on by one seat a deal, from seat 0. The increment happens here, so below
    // this line deals includes the one just played, and the advert is expected after deals 3, 6
    // and 9.
    const std::vector<int> scores = Play(kHazari, 4, deals++ % 4);
    for (int seat = 0; seat < 4; ++seat) totals[seat] += scores[seat];
    driver->Wait(20);
    driver->Until(10, "score_card");
    driver->Wait(2);
    EXPECT_EQ(driver->CanTap("close_advert"), deals % 3 == 0);
    CloseAdvert();
    EXPECT_TRUE(driver->Shows(std::to_string(totals[0]) + "/1000"));
    for (const int total : totals) EXPECT_THAT(driver->Texts(), testing::Contains(std::to_string(total)));
  }

  ASSERT_EQ(totals[0], std::ranges::max(totals)) << "this seed no longer wins";
  // 2000 less the fee of 500, plus four fees of 500, is 3500. This holds for a win only, hence the
  // ASSERT above.
  EXPECT_EQ(driver->Coins(), 3500);
  EXPECT_EQ(Number("player_coins_amount"), 2000);
  EXPECT_EQ(driver->Xp(), 0);
  EXPECT_EQ(Reported("hazari_match_start", "total_coin"), Value("2000"));
  EXPECT_EQ(Reported("hazari_classic_match_win", "round_count"), Value(deals));
  EXPECT_EQ(CountOf("hazari_match_complete"), 2);

  Press("new_game");
  AwaitHand();
  EXPECT_EQ(driver->TextOf("seat_amount"), "0/1000");
  Press("back");
  Press("yes");
  driver->Until(5, scene::kLobby);
  // The new game took another 500, and leaving it gives nothing back.
  EXPECT_EQ(driver->Coins(), 3000);
}

TEST_F(ClassicMatch, NineCardStakesEveryGameAndKeepsTheDrawnPot) {
  constexpr int kStake = 25;
  OpenLobby(2000);
  RaiseCost("door_nine_card");
  Press("settings");
  driver->Tap("classic_nine_card");

  int coins = 2000;
  int pot = 0;
  std::map<int, int> endings;  // by winner, or -1
  // Goes on until the player has won, a rival has won and a game was drawn, and the last game left
  // no pot behind.
  for (int game = 0; !(endings[0] && endings[-1] && endings[1] + endings[2] && pot == 0); ++game) {
    ASSERT_LT(game, 12) << "this seed no longer shows each outcome";
    AwaitHand();
    Press("sort");
    coins -= kStake;
    // Three seats stake 25 each. After a draw the 75 stay, so the next pot is 150, and winning
    // that one leaves the player with 2000 - 50 + 150 = 2100.
    pot += 3 * kStake;
    EXPECT_EQ(Number("pot_amount"), pot);
    EXPECT_EQ(Number("player_coins_amount"), coins);

    const std::vector<int> leadsWon = Play(kNineCard, 3, game % 3);
    const int winner = NineCardWinner(leadsWon).value_or(-1);
    ++endings[winner];
    driver->Wait(13);
    driver->Until(10, winner < 0 ? "New Round" : "Game starts in  3");
    // The pot is paid out before it is cleared, so these two lines keep their order.
    if (winner == 0) coins += pot;
    if (winner >= 0) pot = 0;
    EXPECT_EQ(driver->Coins(), coins);
    EXPECT_EQ(Number("pot_amount"), pot);
    for (int seat = 0; seat < 3; ++seat) {
      int lit = 0;
      Node& row = *driver->Get("seat_" + std::to_string(seat)).Find("bulbs");
      for (int bulb = 0; bulb < 3; ++bulb) lit += row.Child(bulb).Name() == "bulb_on";
      EXPECT_EQ(lit, leadsWon[seat]);
    }
  }
  EXPECT_EQ(CountOf("nine_card_match_win"), endings[0]);
  EXPECT_EQ(CountOf("nine_card_match_loose"), endings[1] + endings[2]);
  EXPECT_EQ(CountOf("nine_card_match_draw"), endings[-1]);
  const auto dealt = std::get<std::string>(Reported("ninecard_classic_distributed_card", "player1Cards"));
  // Counts the suit letters, one to a card.
  EXPECT_EQ(std::ranges::count_if(dealt, [](char c) { return std::string_view("CDHS").find(c) != std::string::npos; }),
            9);
}

TEST_F(ClassicMatch, TheButtonsTurnAwayAShortWallet) {
  // Nine coins are too few for either table, and the refusal must leave them untouched.
  OpenLobby(9);
  Press("settings");
  for (const char* button : {"classic_hazari", "classic_nine_card"}) {
    Press(button);
    EXPECT_TRUE(IsOffToLobby());
    EXPECT_EQ(driver->Coins(), 9);
  }
}

}  // namespace
}  // namespace orlimar

/*
 * Plays paid matches against computer players and follows the balance from fee to prize. Two tests
 * sit down at a table directly; the other two come through the lobby and its search. The Hazari
 * helpers arrange each hand by the game's own rules and play until the leaderboard shows. Which
 * matches are won depends on the seed, so a change in dealing or in the computer players can upset
 * the expected results.
 */
#include "games/leads/offline/offline_scoreboard.hpp"
#include "kit/bots/fake_player_profile.hpp"
#include "lobby/lobby_fixture.hpp"
#include "rules/leads/arrangement.hpp"
#include "support/paid_table_fixture.hpp"

namespace orlimar {
namespace {

// Each new group goes to the front, so the weakest is made first.
void GroupTheBestHazariHand(Driver& driver) {
  Cards best = driver.Get("player_hand").GetComponent<leads::PlayerHand>()->Editor().Row();
  ArrangeBest(kHazari, best);
  // Lead 2 is grouped first, lead 1 goes before it and lead 0 before both, so the row reads 0, 1,
  // 2, with the ungrouped cards behind. Cards are tapped by name, so it does not matter where a
  // grouping has moved them.
  for (const int lead : {2, 1, 0}) {
    for (const Card& card : GroupOf(kHazari, best, lead)) driver.Tap("card:" + CardNames(Cards{card}));
    driver.Tap("group");
    driver.Wait(0.6);
  }
}

// Plays the best hand of every deal until the match ends.
void PlayTheBestHazariMatch(Driver& driver, int coinsDuringIt) {
  while (!driver.Shows("leaderboard")) {
    driver.Until(5, "Sorting");
    GroupTheBestHazariHand(driver);
    driver.Tap("play");
    // The fee is for the match, so the balance stays the same from deal to deal. A failed ASSERT
    // returns from this helper only, and the calling test goes on.
    ASSERT_EQ(driver.Coins(), coinsDuringIt);
    for (int second = 0; !driver.CanTap("play") && !driver.Shows("leaderboard"); ++second) {
      ASSERT_LT(second, 70);
      driver.Wait(1);
    }
  }
  driver.Wait(3);
}

using PaidMatch = PaidTableTest;

TEST_F(PaidMatch, HazariTakesOneFeeAndPaysTheFirstPrize) {
  SitDown(GameType::HAZARI);
  PlayTheBestHazariMatch(*driver, kCoins - kHazariFee);

  EXPECT_THAT(driver->Texts(), testing::IsSupersetOf({"You Win", "Winning Amount : 750"}));
  driver->Tap("lobby");
  driver->Until(5, scene::kLobby);
  driver->Wait(5);
  EXPECT_EQ(driver->Coins(), kCoins - kHazariFee + 750);
  EXPECT_EQ(driver->Xp(), 12);
}

TEST_F(PaidMatch, NineCardTakesAFeeAMatchAndPaysThePotToItsWinner) {
  SitDown(GameType::NINE_CARD);
  // A reference to the running scores, read again in each match; a copy would never reach three
  // leads.
  const auto& leadsWon = driver->Get("player_hand").Parent()->GetComponent<leads::OfflineScoreboard>()->Scores();
  int coins = kCoins;
  int xp = 0;
  int pot = 0;
  bool won = false;
  bool lost = false;
  bool drawn = false;
  for (int match = 0; !(won && lost && drawn); ++match) {
    ASSERT_LT(match, 12) << "this seed no longer shows each outcome";
    driver->TapWhenReady(10, "sort");
    driver->Tap("play");
    coins -= kNineCardFee;
    // Added to what a draw left behind: after one drawn match the next pot holds eight fees.
    pot += 4 * kNineCardFee;
    EXPECT_EQ(Number("pot_amount"), pot);
    EXPECT_EQ(Number("player_coins_amount"), coins);

    ASSERT_TRUE(driver->WaitUntil(50, [&] { return leadsWon[0] + leadsWon[1] + leadsWon[2] + leadsWon[3] == 3; }));
    // Three leads are shared among four seats. Scores of 1, 1, 0, 1 are a draw; 2, 0, 1, 0 is won
    // by the person; 1, 2, 0, 0 is lost. A draw keeps the pot and adds no experience.
    if (std::ranges::max(leadsWon) == 1) {
      drawn = true;
    } else if (leadsWon[0] > 1) {
      won = true;
      coins += std::exchange(pot, 0);
      xp += 3;
    } else {
      lost = true;
      pot = 0;
      xp += 1;
    }
    // By now the match is settled, and the fee for the next one is not yet taken.
    driver->Until(5, "Next Match Start In");
    EXPECT_EQ(driver->Coins(), coins);
    EXPECT_EQ(driver->Xp(), xp);
  }
}

using PaidMatchFromTheLobby = LobbyTest;

TEST_F(PaidMatchFromTheLobby, TheSearchSeatsItsOpponentsAndPracticeAfterwardsIsFree) {
  OpenLobby();
  const int coins = driver->Coins();
  for (const char* button : {"door_hazari", "table_250"}) Press(button);
  driver->Until(5, scene::kMatchMaking);
  driver->Until(25, "Sorting");
  EXPECT_EQ(SceneAskedFor(), scene::kHazariOffline);
  EXPECT_EQ(driver->Coins(), coins - 250);
  // Seat 0 is the player, so the made-up names, counted from 0, begin at seat 1.
  for (int seat = 1; seat <= 3; ++seat) {
    EXPECT_EQ(*driver->Get("seat_" + std::to_string(seat)).Find("seat_name")->ShownText(),
              FakePlayerProfile::Instance()->playerNameIndexs[seat - 1]);
  }

  Return();
  for (const char* button : {"door_offline", "offline_hazari"}) Press(button);
  driver->TapWhenReady(10, "play");
  EXPECT_FALSE(driver->Shows("dressing"));
  // Still one fee below the start: practice took nothing, and leaving the paid match gave nothing
  // back.
  EXPECT_EQ(driver->Coins(), coins - 250);
}

// Sampled frame by frame from the tap on the way back: the balance never seems to fall.
TEST_F(PaidMatchFromTheLobby, AWonMatchCountsUpFromTheBalanceBeforeItToTheBalanceAfter) {
  OpenLobby();
  const int coins = driver->Coins();
  for (const char* button : {"door_hazari", "table_250"}) Press(button);
  driver->Until(5, scene::kMatchMaking);
  driver->Until(25, "Sorting");
  PlayTheBestHazariMatch(*driver, coins - 250);
  ASSERT_TRUE(driver->Shows("You Win"));
  // The prize is already in the balance at the leaderboard; only the lobby's display still has to
  // count up.
  const int won = driver->Coins();
  ASSERT_GT(won, coins);

  driver->Tap("lobby");
  std::vector<std::string> shown;
  for (int frame = 0; frame < 500; ++frame) {
    driver->RunFrame();
    const Node* amount = driver->Find("coins_amount");
    if (!amount || driver->Scene() != scene::kLobby) continue;
    // Keeps changes only, so a single frame with a wrong amount would still leave its mark.
    if (shown.empty() || shown.back() != amount->ShownText()) shown.push_back(amount->ShownText().value_or(""));
  }
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), std::to_string(coins)) << testing::PrintToString(shown);
  EXPECT_EQ(shown.back(), std::to_string(won));
  // Compared as numbers, since as text "1000" would sort before "999".
  EXPECT_TRUE(std::ranges::is_sorted(shown, {}, [](const std::string& text) { return std::stoi(text); }))
      << testing::PrintToString(shown);
}

}  // namespace
}  // namespace orlimar

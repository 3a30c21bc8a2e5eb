/*
 * Plays matches at an online Nine Card table and follows the coins, the pot and the match id from
 * one match to the next. The long test keeps its own running totals and compares them with the
 * screen, the server and the logged events after every match. WinnerOf works the result out from
 * the lead records, so the expected values do not come from what the table shows. The other two
 * tests deal with the countdown between matches, where the next fee falls due.
 */
#include "rules/leads/judging.hpp"
#include "services/scenes/scene_loader.hpp"
#include "support/online_table_fixture.hpp"

namespace orlimar {
namespace {

using OnlineNineCardTest = OnlineTableTest;

// An empty result means a draw. The at() call throws on a winner index outside the seats, so a
// lead recorded without a proper winner cannot pass unnoticed.
std::optional<int> WinnerOf(const GameRecord& record) {
  std::array<int, kRoomSeats> leadsWon{};
  for (const LeadRecord& lead : record.AllRoundData) ++leadsWon.at(lead.WinnerPlayerIndex);
  return NineCardWinner(leadsWon);
}

TEST_F(OnlineNineCardTest, DrawsCarryThePotAndTheMatchIdUntilSomebodyWins) {
  SitDown(GameType::NINE_CARD, 4);
  int coins = kCoins;
  int xp = driver->Xp();
  int pot = 0;
  int played = 0;
  int won = 0;
  bool wonACarriedPot = false;
  bool lost = false;

  // Play goes on until seat 0 has won a pot that a draw had enlarged and another seat has won a
  // match too. The limit of 40 ends a run in which one of these never comes.
  while (!wonACarriedPot || !lost) {
    ASSERT_LT(played, 40);
    driver->TapWhenReady(10, "sort");
    EXPECT_FALSE(driver->Shows("bulb_on") || driver->Shows("bulb_off")) << "a new deal clears the last one's leads";
    const GameRecord record = PressReady();
    const std::optional<int> winner = WinnerOf(record);
    coins -= kNineCardFee;
    // After one draw the pot holds 4 fees, and the next match raises it to 8, so a win then pays 8
    // and counts as a carried pot.
    pot += 4 * kNineCardFee;
    EXPECT_EQ(Number("player_coins_amount"), coins);
    EXPECT_EQ(Number("pot_amount"), pot);

    driver->Until(22, "Next Match Start In 2");
    EXPECT_EQ(driver->Shows("Match Draw"), !winner);
    for (int seat = 0; seat < kRoomSeats; ++seat) {
      const Node& bulbs = *driver->Get("seat_" + std::to_string(seat)).Find("bulbs");
      for (int lead = 0; lead < kNineCard.LeadCount(); ++lead) {
        EXPECT_EQ(bulbs.Child(lead).Name(),
                  record.AllRoundData.at(lead).WinnerPlayerIndex == seat ? "bulb_on" : "bulb_off");
      }
    }
    ++played;
    // An empty optional never equals 0, so a draw earns 1 like a loss.
    xp += winner == 0 ? 3 : 1;
    if (winner == 0) {
      ++won;
      coins += pot;
      wonACarriedPot |= pot > 4 * kNineCardFee;
    }
    // An empty optional compares as less than any number, so a draw does not count as a loss.
    lost |= winner > 0;
    // This asks whether there is a winner at all, so a win by seat 0 empties the pot as well.
    if (winner) pot = 0;
    EXPECT_EQ(driver->TextOf("pot_amount"), std::to_string(pot));
    EXPECT_EQ(driver->Coins(), coins);
    EXPECT_EQ(driver->Xp(), xp);
    EXPECT_EQ(OnServer(backend::kCoins), coins);

    const std::string lastId = TextIn(Logged("ninecard_match_complete").at(played - 1), "matchId");
    // The count has already gone up, so the next match has started only when there are more start
    // events than matches played.
    Await(4, [&] { return std::ssize(Logged("ninecard_match_start")) > played; });
    EXPECT_EQ(TextIn(Logged("ninecard_match_start").back(), "matchId") == lastId, !winner);
  }
  EXPECT_EQ(OnServer(backend::kMatchesPlayed), played);
  EXPECT_EQ(OnServer(backend::kMatchesWon), won);
}

TEST_F(OnlineNineCardTest, LeavingAsTheCountdownEndsCostsNoFurtherFee) {
  SitDown(GameType::NINE_CARD);
  PressReady();
  driver->Until(25, "Next Match Start In 0");
  const int coins = driver->Coins();
  Await(2, [&] { return !driver->Shows("countdown"); });
  // This leaves just after the countdown has gone, with the balance already read while it showed
  // 0.
  driver->Wait(0.16);
  SceneLoader::Instance()->LoadMainMenu();
  driver->Until(3, scene::kLobby);
  EXPECT_EQ(driver->Coins(), coins);
}

// The others play on in a room, so the question to leave holds nothing up.
TEST_F(OnlineNineCardTest, TheNextMatchBeginsUnderTheQuestionToLeave) {
  SitDown(GameType::NINE_CARD);
  PressReady();
  driver->Until(25, "Next Match Start In 3");
  const int coins = driver->Coins();
  driver->PressKey(Key::kEscape);
  driver->Until(1, "Go Back To Lobby");
  driver->Until(5, "Next Match Start In 0");
  Await(3, [&] { return driver->Coins() == coins - kNineCardFee; });
  EXPECT_TRUE(driver->Shows("Go Back To Lobby"));
}

}  // namespace
}  // namespace orlimar

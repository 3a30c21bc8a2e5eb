#include "games/poker/card_game_background.hpp"
#include "games/poker/chip_refill.hpp"
#include "games/poker/hand_names.hpp"
#include "games/poker/poker_player.hpp"
#include "rules/poker/hand_value.hpp"
#include "services/adverts/ad_manager.hpp"
#include "services/adverts/house_adverts.hpp"
#include "services/scenes/scene_names.hpp"
#include "support/app_fixture.hpp"

namespace orlimar::poker {
namespace {

// A notice takes a moment to show.
constexpr double kSlack = 0.5;

class PokerTable : public AppTest {
 protected:
  // Returns before the first hand is set up.
  void SitDown(int coins, PerSeat<int> stacks) {
    Prefs().SetInt("currentSelectedLanguageNo", 0);
    StartAt(scene::kPoker);
    driver->SetCoins(coins);
    for (int seat = 0; seat < kSeatCount; ++seat) Table().betting.SetChips(seat, stacks[seat]);
  }
  PokerRound& Table() { return *GetStage().scenes.Find(scene::kPoker)->GetComponent<PokerRound>(); }
  double SecondsUntil(std::string_view text) {
    const double start = driver->Time();
    driver->Until(40, text);
    return driver->Time() - start;
  }
};

TEST_F(PokerTable, ATurnThatRunsOutFoldsAndTheNextHandKeepsItsCards) {
  SitDown(5000, {5000, 0, 100, 0, 0});
  driver->Until(30, "Call $100");
  // Seat 2 alone is left in the hand.
  EXPECT_NEAR(SecondsUntil("with No Showdown"), 20, kSlack);
  EXPECT_FALSE(driver->CanTap("fold"));
  EXPECT_EQ(driver->Coins(), 5000);

  // The cards are gone before the next are dealt.
  driver->Until(40, "Taking away cards");
  EXPECT_NEAR(SecondsUntil("New Hand Stared"), 3, kSlack);
  driver->Until(20, "Taking blinds");
  driver->Wait(4);
  EXPECT_EQ(Table().User(kOwnSeat).cardPool->RevealedCards.size(), 2u);
}

TEST_F(PokerTable, AnAdvertOverTheTableHoldsThePlayersTimer) {
  SitDown(5000, {5000, 0, 100, 0, 0});
  driver->Until(30, "Taking blinds");
  AdManager::Instance()->ShowInterstitialAdForced();
  ASSERT_TRUE(driver->Shows("advert_interstitial"));
  // The player's fold would leave seat 2 alone in the hand.
  EXPECT_FALSE(driver->WaitUntil(40, [this] { return driver->Shows("with No Showdown"); }));
  driver->Tap("close_advert");
  EXPECT_NEAR(SecondsUntil("with No Showdown"), 20, kSlack);
}

TEST_F(PokerTable, TheLastFoldGivesWayToTheWinnersNotice) {
  SitDown(5000, {5000, 5000, 5000, 5000, 5000});
  driver->Until(40, "Call $");
  Betting& betting = Table().betting;
  while (betting.CurrentHandPlayers().size() > 2) {
    betting.NextPlayer();
    betting.Fold();
  }
  while (betting.CurrentHandIndex() != kOwnSeat) betting.NextPlayer();
  driver->Tap("fold");
  driver->Until(1, "with No Showdown");
  EXPECT_NEAR(SecondsUntil("New Hand Stared"), 19, kSlack);
}

TEST_F(PokerTable, LeavingDuringThePayoutKeepsTheSidePots) {
  SitDown(5000, {5000, 0, 100, 0, 0});
  driver->TapWhenReady(30, "raise");
  driver->Tap("confirm_raise");
  driver->Until(30, " won $");
  const int before = driver->Coins();
  driver->Open(scene::kLobby);
  driver->Wait(8);
  EXPECT_EQ(driver->Coins(), before + kMinBet);
}

TEST_F(PokerTable, BrokeOpponentsGetNewStacks) {
  SitDown(5000, {5000, 0, 0, 0, 0});
  driver->Until(5, "No opponent left with chips.");
  driver->Until(9, "New Hand Stared");
  EXPECT_EQ(Table().betting.SeatsWithChips(), kSeatCount);
}

// Seats 1, 3 and 4 have no chips. They sit the hand out, marked so, and the showdown is between the two seats dealt in.
TEST_F(PokerTable, ASeatWithoutChipsSitsOutUntilTheTableGivesItChips) {
  SitDown(5000, {5000, 0, 100, 0, 0});
  const auto isOut = [this](int seat) {
    const Node* mark = driver->Get("seat_" + std::to_string(seat)).Find("out_mark");
    return mark && mark->IsActive();
  };
  const auto cardsOf = [this](int seat) -> const CardViews& { return Table().User(seat).cardPool->RevealedCards; };

  driver->TapWhenReady(30, "call");
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const bool sitsOut = seat != kOwnSeat && seat != 2;
    EXPECT_EQ(cardsOf(seat).size(), sitsOut ? 0u : 2u) << seat;
    EXPECT_EQ(isOut(seat), sitsOut) << seat;
  }
  std::vector<Contender> live;
  for (const int seat : {0, 2}) live.push_back({seat, {cardsOf(seat)[0]->GetCard(), cardsOf(seat)[1]->GetCard()}});

  driver->Until(20, " won $");
  driver->Wait(3);
  Cards board;
  for (const auto& card : driver->Get("board").GetComponent<PokerCardPool>()->RevealedCards) {
    board.push_back(card->GetCard());
  }
  const std::vector<Winner> best = HandEvaluator(board).GetWinner(live);
  const int share = 200 / static_cast<int>(best.size());
  for (const Winner& winner : best) {
    EXPECT_EQ(Table().betting.Chips(winner.seat), (winner.seat == kOwnSeat ? 4900 : 0) + share);
  }
  std::vector<std::string> names;
  for (const int seat : {1, 3, 4}) names.push_back(Table().User(seat).visual.view.seat.nameText.Text());
  for (int second = 0; second < 10; ++second) {
    for (const std::string& name : names) {
      ASSERT_THAT(driver->TextOf("notification"), testing::Not(testing::HasSubstr(name)));
    }
    for (const int seat : {1, 3, 4}) ASSERT_TRUE(cardsOf(seat).empty()) << seat;
    driver->Wait(1);
  }

  // Once nobody else has chips the table gives every computer player a stack, and all are dealt in again.
  Table().betting.SetChips(2, 0);
  driver->Until(40, "Reinitializing Table");
  driver->Until(20, "Taking blinds");
  driver->Wait(3);
  for (int seat = 0; seat < kSeatCount; ++seat) {
    EXPECT_EQ(cardsOf(seat).size(), 2u) << seat;
    EXPECT_FALSE(isOut(seat)) << seat;
  }
}

TEST_F(PokerTable, ARefillBringsCoinsOnToTheTableAndChargesNothing) {
  for (const char* button : {"refill", "refill_advert"}) {
    Restart();
    // Of 120000 coins a stack of 50000 sat down and was lost: the 70000 left are all off the table.
    SitDown(70000, {0, 900, 900, 900, 900});
    driver->Until(5, "refill_panel");
    driver->Wait(1.1);
    driver->Tap(button);
    driver->Until(20, "New Hand Stared");
    EXPECT_EQ(driver->Coins(), 70000) << button;
    EXPECT_EQ(Table().betting.Chips(kOwnSeat), 50000) << button;

    // Each chip bet afterwards is paid once, by the stack and the wallet together.
    driver->TapWhenReady(40, "call");
    driver->Until(1, "You have called $100");
    EXPECT_EQ(Table().betting.Chips(kOwnSeat), 49900) << button;
    EXPECT_EQ(driver->Coins(), 69900) << button;
  }
}

TEST_F(PokerTable, WithNoAdvertToShowTheRefillComesAtOnce) {
  SitDown(50000, {0, 900, 900, 900, 900});
  // Uses up the advert that was loaded, and lets no other come.
  HouseAdverts::Instance()->available = false;
  AdManager::Instance()->ShowRewardedAd([] {}, [] {});
  driver->Wait(7);
  driver->Tap("refill_advert");
  EXPECT_EQ(Table().betting.Chips(kOwnSeat), 50000);
  driver->Until(1, "ad not available");
}

TEST_F(PokerTable, TheFirstAdvertComesBeforeTheThirdHand) {
  SitDown(5000, {5000, 0, 100, 0, 0});
  for (int hand = 1; hand <= 3; ++hand) {
    driver->Until(60, "Staring game in");
    ASSERT_EQ(driver->Shows("advert_interstitial"), hand == 3) << hand;
    if (hand == 3) break;
    for (int seat = 0; seat < kSeatCount; ++seat) Table().betting.SetChips(seat, seat < 2 ? 10 : 0);
    driver->Until(120, "Taking away cards");
    Table().betting.SetChips(kOwnSeat, 10);
    Table().betting.SetChips(1, 10);
  }
}

TEST_F(PokerTable, APlayerWhoCannotAffordARefillGoesHome) {
  SitDown(49999, {0, 900, 900, 900, 900});
  driver->Until(8, scene::kLobby);
}

TEST_F(PokerTable, AnEmoteShowsForThreeSeconds) {
  SitDown(5000, {900, 900, 900, 900, 900});
  driver->TapWhenReady(3, "emoji");
  driver->Wait(0.3);
  driver->Tap("emoji_cry");
  driver->Wait(2.8);
  EXPECT_TRUE(driver->Shows("bubble_cry"));
  driver->Wait(0.4);
  EXPECT_FALSE(driver->Shows("bubble_cry"));
}

// The names come from the rules, and the Bangla ones are looked up by them.
TEST_F(AppTest, EveryHandHasABanglaName) {
  Prefs().SetInt("currentSelectedLanguageNo", 1);
  StartScratch();
  for (int category = 0; category <= static_cast<int>(HandRanks::ROYALFLUSH); ++category) {
    const std::string_view english = CategoryName(static_cast<HandRanks>(category));
    EXPECT_NE(HandCaption(english).Text(), english);
  }
}

TEST_F(AppTest, TheOfferOfMoreChipsDropsBeforeItsCoverLetsTapsThrough) {
  Node& root = StartScratch();
  Node& cover = AddGroup(root, "cover", Filling());
  cover.SetTouchable(true);
  Node& offer = AddGroup(root, "offer");
  root.StartRoutine(HideGetMoreChips(offer, cover));
  driver->Wait(0.1);
  EXPECT_TRUE(cover.IsTouchable());
  driver->Wait(0.3);
  EXPECT_FALSE(cover.IsTouchable());
  EXPECT_FALSE(offer.IsActive());
}

TEST_F(AppTest, ACardGameBackgroundDrawsOnlyThePicturesThatHaveAList) {
  Node& root = StartScratch();
  Image& table = Hidden(AddImage(root, "table", At(0, 0, 100, 100)));
  Image& dealer = AddImage(root, "dealer", At(0, 0, 100, 100), "dealer");
  root.AddComponent<CardGameBackground>(BackgroundParts{
      .dealerImage = dealer, .tableImage = table, .backgroundSprites = {"coin"}, .tableSprites = {"tables/poker"}});
  driver->RunFrame();
  EXPECT_TRUE(table.IsActive());
  EXPECT_EQ(table.GetSprite().art, "tables/poker");
  EXPECT_EQ(dealer.GetSprite().art, "dealer");
}

}  // namespace
}  // namespace orlimar::poker

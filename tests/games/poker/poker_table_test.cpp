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
  SitDown(5000, {5000, 0, 100, 100, 0});
  driver->Until(30, "Call $100");
  EXPECT_NEAR(SecondsUntil("You have folded."), 20, kSlack);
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
  SitDown(5000, {5000, 0, 100, 100, 0});
  driver->Until(30, "Taking blinds");
  AdManager::Instance()->ShowInterstitialAdForced();
  ASSERT_TRUE(driver->Shows("advert_interstitial"));
  // The player acts first, and a turn that runs out folds.
  EXPECT_FALSE(driver->WaitUntil(40, [this] { return driver->Shows("You have folded."); }));
  driver->Tap("close_advert");
  EXPECT_NEAR(SecondsUntil("You have folded."), 20, kSlack);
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
  // Both blinds are all in, so nobody matches more than 50 of the player's 200.
  SitDown(5000, {5000, 0, 50, 50, 0});
  driver->TapWhenReady(30, "raise");
  driver->Tap("confirm_raise");
  driver->Until(30, " won $");
  const int before = driver->Coins();
  driver->Open(scene::kLobby);
  driver->Wait(8);
  EXPECT_EQ(driver->Coins(), before + 150);
}

TEST_F(PokerTable, BrokeOpponentsGetNewStacks) {
  SitDown(5000, {5000, 0, 0, 0, 0});
  driver->Until(5, "No opponent left with chips.");
  driver->Until(9, "New Hand Stared");
  EXPECT_EQ(Table().betting.SeatsWithChips(), kSeatCount);
}

// Seats 1 and 4 have no chips. They sit the hand out, marked so, and the showdown is between the three seats dealt in,
// of which the blinds are all in.
TEST_F(PokerTable, ASeatWithoutChipsSitsOutUntilTheTableGivesItChips) {
  SitDown(5000, {5000, 0, 50, 100, 0});
  const auto isOut = [this](int seat) {
    const Node* mark = driver->Get("seat_" + std::to_string(seat)).Find("out_mark");
    return mark && mark->IsActive();
  };
  const auto cardsOf = [this](int seat) -> const CardViews& { return Table().User(seat).cardPool->RevealedCards; };

  driver->TapWhenReady(30, "call");
  const std::vector<int> dealtIn = {0, 2, 3};
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const bool sitsOut = std::ranges::count(dealtIn, seat) == 0;
    EXPECT_EQ(cardsOf(seat).size(), sitsOut ? 0u : 2u) << seat;
    EXPECT_EQ(isOut(seat), sitsOut) << seat;
  }
  const auto contenders = [&](std::vector<int> seats) {
    std::vector<Contender> live;
    for (const int seat : seats) live.push_back({seat, {cardsOf(seat)[0]->GetCard(), cardsOf(seat)[1]->GetCard()}});
    return live;
  };

  driver->Until(20, " won $");
  std::vector<std::string> names;
  for (const int seat : {1, 4}) names.push_back(Table().User(seat).visual.view.seat.nameText.Text());
  for (int second = 0; second < 10; ++second) {
    for (const std::string& name : names) {
      ASSERT_THAT(driver->TextOf("notification"), testing::Not(testing::HasSubstr(name)));
    }
    for (const int seat : {1, 4}) ASSERT_TRUE(cardsOf(seat).empty()) << seat;
    driver->Wait(1);
  }
  // 50 from each of the three, then 50 from each of the two that put in 100.
  Cards board;
  for (const auto& card : driver->Get("board").GetComponent<PokerCardPool>()->RevealedCards) {
    board.push_back(card->GetCard());
  }
  PerSeat<int> stacks = {4900, 0, 0, 0, 0};
  for (const auto& [amount, seats] : {std::pair{150, dealtIn}, {100, std::vector<int>{0, 3}}}) {
    const std::vector<Winner> best = HandEvaluator(board).GetWinner(contenders(seats));
    for (const Winner& winner : best) stacks[winner.seat] += amount / static_cast<int>(best.size());
  }
  for (int seat = 0; seat < kSeatCount; ++seat) EXPECT_EQ(Table().betting.Chips(seat), stacks[seat]) << seat;

  // Once nobody else has chips the table gives every computer player a stack, and all are dealt in again.
  for (const int seat : {2, 3}) Table().betting.SetChips(seat, 0);
  driver->Until(40, "Reinitializing Table");
  driver->Until(20, "Taking blinds");
  driver->Wait(3);
  for (int seat = 0; seat < kSeatCount; ++seat) {
    EXPECT_EQ(cardsOf(seat).size(), 2u) << seat;
    EXPECT_FALSE(isOut(seat)) << seat;
  }
}

// Seats 1 and 4 sit out, and after four hands seat 2 as well. Whoever wins, each hand starts from the same stacks; the
// big blind goes on to the next seat that plays every hand, and the button shows at the seat before the small blind.
TEST_F(PokerTable, EachHandTheBigBlindGoesOnToTheNextSeatThatPlays) {
  constexpr int kStack = 5000;
  SitDown(50000, {kStack, 0, kStack, kStack, 0});
  const struct {
    std::vector<int> out;
    int button, small, big;
  } hands[] = {{{1, 4}, 0, 2, 3}, {{1, 4}, 2, 3, 0},    {{1, 4}, 3, 0, 2},
               {{1, 4}, 0, 2, 3}, {{1, 2, 4}, 0, 3, 0}, {{1, 2, 4}, 3, 0, 3}};
  for (int number = 1; const auto& hand : hands) {
    SCOPED_TRACE(number++);
    for (int seat = 0; seat < kSeatCount; ++seat) {
      Table().betting.SetChips(seat, std::ranges::count(hand.out, seat) ? 0 : kStack);
    }
    driver->Until(60, "Staring game in");
    if (driver->Shows("advert_interstitial")) driver->Tap("close_advert");
    driver->Until(10, "Taking blinds");
    PerSeat<int> paid{}, blinds{};
    std::vector<int> buttons;
    for (int seat = 0; seat < kSeatCount; ++seat) {
      paid[seat] = std::ranges::count(hand.out, seat) ? 0 : kStack - Table().betting.Chips(seat);
      if (driver->Get("seat_" + std::to_string(seat)).Find("dealer_mark")->IsActive()) buttons.push_back(seat);
    }
    blinds[hand.small] = kSmallBetAmount;
    blinds[hand.big] = kBigBetAmount;
    EXPECT_EQ(paid, blinds);
    EXPECT_THAT(buttons, testing::ElementsAre(hand.button));
    // The player's turns run out; the stacks are set again before the next hand is dealt.
    driver->Until(240, "Taking away cards");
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

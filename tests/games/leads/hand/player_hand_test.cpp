/*
 * Plays a hand on a scratch scene through the driver's taps and drags, and reads the result from
 * the screen as well as from the hand's own data. Deal builds a fresh scene and hand, and
 * DealAndWait also sits out the deal-in, which ends when the play button shows. After that, input
 * changes the editor's row, the card views move to match it, and the combo labels follow the new
 * groups. Ready ends the arranging and returns the final row.
 */
#include "games/leads/hand/player_hand.hpp"

#include "kit/cards/card_builder.hpp"
#include "support/app_fixture.hpp"

namespace orlimar::leads {
namespace {

// In groups of three with four at the end, this reads as a high card, a pair, a color run and a
// troy, so the four labels all differ.
constexpr const char* kDealt = "5C 7D 9H JC JS 4D 6S 7S 8S KC KD KH 2S";
constexpr HandPlaces kPlaces{.pivot = {400, 100}, .playSpot = {0, -80}};

class PlayerHandTest : public AppTest {
 protected:
  void Deal(const HandStyle& style = kOfflineHand, const char* dealt = kDealt) {
    root = StartScratch([](Node& scene) { scene.AddComponent<CardBuilder>(); });
    player = AddPlayerHand(*root, kHazari, kPlaces, style);
    player->Deal(ParseCards(dealt));
  }
  void DealAndWait() {
    Deal();
    driver->Until(4, "play");
    driver->Wait(0.2);
  }
  Vec2 Place(int index) { return {player->hand.CardXPositions().at(index), kOfflineHand.rowY}; }

  // As the eye reads them: by where the cards lie, whatever the hand believes.
  std::string RowOnScreen() {
    // Gives moving cards time to settle, since the positions below are compared exactly.
    driver->Wait(0.5);
    CardViews views = player->hand.RevealedCards;
    std::ranges::sort(views, {}, [](const auto& view) { return view->Position().x; });
    Cards cards;
    for (int index = 0; const auto& view : views) {
      EXPECT_EQ(view->Position(), Place(index++));
      EXPECT_FALSE(view->Flipped());
      cards.push_back(view->GetCard());
    }
    return CardNames(cards);
  }
  std::string Labels() {
    std::string names;
    for (const char* name : {"combo_0", "combo_1", "combo_2", "combo_3"}) {
      // The cast gives null for a label that is not there, so hidden labels add nothing and a hand
      // without labels yields an empty string.
      if (auto* label = dynamic_cast<ComboLabel*>(driver->Find(name))) names += label->GetComboName() + " ";
    }
    return names;
  }

  Handle<Node> root;
  Handle<PlayerHand> player;
};

TEST_F(PlayerHandTest, TheDealInWakesLabelsAndButtonsOnlyAtItsEnd) {
  Deal();
  const auto scales = [&] {
    std::vector<float> seen;
    for (const auto& view : player->hand.RevealedCards) seen.push_back(view->Scale().x);
    return seen;
  };
  driver->Wait(1);
  EXPECT_THAT(scales(), testing::Each(testing::FloatEq(0.85f)));
  // Now 3.7 seconds into the deal-in, just before its end. The 0.2 seconds further down carry it
  // past the end.
  driver->Wait(2.7);
  EXPECT_EQ(Labels(), "");
  EXPECT_FALSE(driver->CanTap("sort") || driver->Shows("play"));
  driver->Wait(0.2);
  EXPECT_EQ(Labels(), "High-Card Pair Color-Run Troy ");
  EXPECT_TRUE(driver->CanTap("sort") && driver->CanTap("play"));
  EXPECT_FALSE(driver->CanTap("group") || driver->CanTap("undo"));
  EXPECT_EQ(RowOnScreen(), kDealt);
  EXPECT_THAT(scales(), testing::Each(testing::FloatEq(kOfflineHand.cardScale)));
}

TEST_F(PlayerHandTest, TapsDragsSortsAndUndoAllShow) {
  DealAndWait();
  // Tapped out of row order on purpose: the group must still come out as KC KD KH, as the cards
  // lay from the left.
  for (const char* card : {"card:KH", "card:KC", "card:KD"}) driver->Tap(card);
  EXPECT_EQ(driver->Get("card:KC").Position().y, kOfflineHand.raisedY);
  driver->Tap("group");
  EXPECT_EQ(RowOnScreen(), "KC KD KH 5C 7D 9H JC JS 4D 6S 7S 8S 2S");

  // Carries the 2S from the last place to just left of place 3, so it lands behind the three kings
  // and the cards from 5C on shift right by one.
  driver->Drag(Place(12) + Vec2(20, 0), Place(3) - Vec2(10, 0));
  EXPECT_EQ(RowOnScreen(), "KC KD KH 2S 5C 7D 9H JC JS 4D 6S 7S 8S");
  EXPECT_EQ(Labels(), "Troy High-Card Pair Color-Run ");

  // Leaves a card raised when the sort comes. The tap is no undo step of its own: three undos, for
  // the sort, the drag and the group, lead back to the deal.
  driver->Tap("card:9H");
  driver->Tap("Value Sort");
  EXPECT_TRUE(RowOnScreen().ends_with("6S 5C 4D 2S"));
  EXPECT_EQ(driver->TextOf("sort"), "Color Sort");

  for (int step = 0; step < 3; ++step) driver->Tap("undo");
  EXPECT_EQ(RowOnScreen(), kDealt);
  EXPECT_EQ(driver->TextOf("sort"), "Value Sort");
  EXPECT_FALSE(driver->CanTap("undo"));
}

TEST_F(PlayerHandTest, ADragDuringTheDealInEndsWithTheScreenInTheChangedOrder) {
  Deal();
  driver->Wait(0.2);
  // At this moment the card that can be grabbed at the middle of the row is the 2S, the last one
  // dealt, as the expected order shows.
  driver->Drag({0, kOfflineHand.rowY}, Place(0) - Vec2(10, 0));
  driver->Until(4, "play");
  EXPECT_EQ(RowOnScreen(), "2S 5C 7D 9H JC JS 4D 6S 7S 8S KC KD KH");
  // The screen and the editor must agree, or later taps and drags would act on other cards than
  // the player sees.
  EXPECT_EQ(CardNames(player->Editor().Row()), RowOnScreen());
}

TEST_F(PlayerHandTest, AnOnlineHandTakesNoInputInItsDealInButCanBeReadiedThen) {
  Deal(kOnlineHand);
  driver->Wait(1.7);
  EXPECT_FALSE(driver->CanTap("card:back"));
  // Readied while the cards are still face down. The deal-in must then finish in the arranged
  // order, not in the order dealt.
  const std::string arranged = CardNames(player->Ready());
  driver->Wait(3);
  EXPECT_EQ(RowOnScreen(), arranged);
  EXPECT_FALSE(driver->Shows("play"));
}

TEST_F(PlayerHandTest, ReadyEndsADragAndLeavesNothingToUndoInTheNextDeal) {
  DealAndWait();
  GetStage().input.PointerDown(Place(0));
  GetStage().input.PointerMove(Place(1) + Vec2(10, 60));
  // Lets the hand take in the press and the move, so that a card is really held when Ready is
  // called.
  driver->RunFrame();
  const Cards arranged = player->Ready();
  // The pointer is let go over another place after Ready. This late release must not move a card
  // in the finished row.
  GetStage().input.PointerUp(Place(5));

  // Ready puts the strongest group first: troy, color run, pair, then the high cards with the
  // fourth card at the end.
  EXPECT_EQ(RowOnScreen(), "KC KD KH 8S 7S 6S JC JS 4D 9H 7D 5C 2S");
  EXPECT_EQ(player->Ready(), arranged);
  EXPECT_EQ(Labels(), "");
  EXPECT_FALSE(driver->CanTap("card:KC"));

  player->Deal(ParseCards(kDealt));
  driver->Until(4, "play");
  EXPECT_FALSE(driver->CanTap("undo"));
}

TEST_F(PlayerHandTest, AnotherSeatShowsOnlyTheGroupThatItPlays) {
  Deal();
  LeadHand& other = AddLeadHand(*root, kHazari, 3, kPlaces);
  other.Deal(ParseCards("AS AH AD 2C 3C 4C 9D 9C 2H QS QH 3D 4H"));
  for (int lead = 0; lead < kHazari.LeadCount(); ++lead) {
    other.PlayGroup(lead);
    driver->Wait(1.2);
    EXPECT_TRUE(std::ranges::all_of(other.RevealedCards, [](const auto& view) { return view->Flipped(); }));
    // Leaves the last group of four on the table for the checks below.
    if (lead == 3) break;
    other.TakeAwayPlayedCards(other.GetPivotPosition());
    driver->Wait(1);
  }
  EXPECT_EQ(CardNames(other.playedCards), "QS QH 3D 4H");
  // The first and the last of the four cards lie 150 apart, which is three steps of 50.
  EXPECT_EQ(driver->Get("card:QS").Position(), Vec2(-50 - 41, -80));
  EXPECT_EQ(driver->Get("card:4H").Position(), Vec2(100 - 41, -80));
}

TEST_F(PlayerHandTest, TheClassicLabelFollowsTheLanguageAndTrimsItsPlace) {
  Prefs().SetInt("currentSelectedLanguageNo", 1);
  auto& label = StartScratch().AddChild<ComboLabel>("label", {}, kHazari);
  label.ShowCombo(2000, 200, 100);
  EXPECT_THAT(label.GetComboName(), testing::Not(testing::AnyOf("Pair", "empty")));
  EXPECT_EQ(label.Size().x, 183);
  EXPECT_EQ(label.Position().x, 31);
}

TEST_F(PlayerHandTest, TheLastGroupIsKnownAsAColorInEitherLanguage) {
  Prefs().SetInt("currentSelectedLanguageNo", 1);
  // The last four cards are all diamonds, while the usual deal ends in three kings and a 2S.
  Deal(kOfflineHand, "5C 7D 9H JC JS 4D 6S 7S 8S 2D 5D 9D QD");
  driver->Wait(4);
  EXPECT_TRUE(player->IsLastGroupCardsColor());
  EXPECT_NE(Labels(), "");
  // The labels are translated, so the answer above cannot come from finding the English word in
  // them.
  EXPECT_EQ(Labels().find("Color"), std::string::npos);
  player->Ready();
  EXPECT_EQ(Labels(), "");
  // The labels are gone by now, yet the answer has to stay.
  EXPECT_TRUE(player->IsLastGroupCardsColor());

  Deal();
  driver->Wait(4);
  EXPECT_FALSE(player->IsLastGroupCardsColor());
}

}  // namespace
}  // namespace orlimar::leads

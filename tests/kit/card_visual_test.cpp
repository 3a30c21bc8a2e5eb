/*
 * Tests a single CardVisual, made by CardBuilder, and the builder's text code for a card. Build
 * parses a name and hangs the card under one root, and the tests check which picture it shows, how
 * a flip runs in time and which pointer events it sends. Flipped() changes at the start of a flip,
 * while the picture and the node's name change half-way.
 */
#include "kit/cards/card_builder.hpp"
#include "support/app_fixture.hpp"

namespace orlimar {
namespace {

class CardVisualTest : public AppTest {
 protected:
  CardVisual& Build(std::string_view name) {
    // Made at the first call, so that the cards of one test share a scene.
    if (!root) root = &StartScratch();
    return CardBuilder::Instance()->BuildCard(ParseCards(name).front(), *root);
  }

  Node* root = nullptr;
};

TEST_F(CardVisualTest, OnlyNumberCardsHaveASimpleFace) {
  for (const auto& [name, simpleArt] : {std::pair{"7D", "cards/simple/7D"},
                                        {"10C", "cards/simple/10C"},
                                        {"KS", "cards/KS"},
                                        {"AH", "cards/AH"},
                                        {"joker", "cards/joker"}}) {
    CardVisual& card = Build(name);
    EXPECT_EQ(card.ShownPicture().art, std::string("cards/") + name);
    // SetCardStyle leaves KS its usual picture, whereas the front pack chosen in the next test has
    // a simple KS as well.
    card.SetCardStyle(CardStyle::SIMPLE);
    EXPECT_EQ(card.ShownPicture().art, simpleArt);
  }
}

TEST_F(CardVisualTest, ThePreferencesChooseThePackAndAStrayIndexIsSurvived) {
  Prefs().SetInt(CardBuilder::CARD_FRONT_STYLE_INDEX, 1);
  Prefs().SetInt(CardBuilder::CARD_BACK_STYLE_INDEX, 99);
  CardVisual& card = Build("KS");
  EXPECT_EQ(card.ShownPicture().art, "cards/simple/KS");
  card.Flip(0);
  EXPECT_EQ(card.ShownPicture().art, "cards/back");
}

TEST_F(CardVisualTest, AFlipShowsTheFaceFromHalfWayAndReportsOnce) {
  CardVisual& card = Build("AS");
  card.Flip(0);
  EXPECT_EQ(card.Name(), "card:back");

  int reports = 0;
  card.Flip(0.5f, [&] { ++reports; });
  EXPECT_FALSE(card.Flipped());
  // Half of 0.5 s is 0.25 s: at 0.2 the back still shows, at 0.3 the face.
  driver->Wait(0.2);
  EXPECT_EQ(card.Name(), "card:back");
  driver->Wait(0.1);
  EXPECT_EQ(card.Name(), "card:AS");
  EXPECT_EQ(reports, 0);
  driver->Wait(1);
  EXPECT_EQ(reports, 1);
}

TEST_F(CardVisualTest, AFlipDuringAnotherLeavesTheCardWhole) {
  CardVisual& card = Build("AS");
  card.Flip(1);
  // The first flip has nearly reached its middle here. Running on after the second, it could
  // change the side or the width again.
  driver->Wait(0.45);
  card.Flip(0);
  driver->Wait(1);
  EXPECT_EQ(card.Name(), "card:AS");
  EXPECT_EQ(card.Front().ToCanvas().Bounds(kCardSize).Size(), kCardSize);
}

TEST_F(CardVisualTest, ADragIsNoClickAndADisabledCardIsSilent) {
  CardVisual& card = Build("AS");
  std::string heard;
  card.OnPointerClickEvent.Connect(card, [&] { heard += "click "; });
  card.OnPointerUpEvent.Connect(card, [&] { heard += "up "; });
  card.OnBeginDragEvent.Connect(card, [&] { heard += "begin "; });
  card.OnEndDragEvent.Connect(card, [&] { heard += "end "; });
  for (bool disabled : {false, true}) {
    card.SetDisabled(disabled);
    driver->Tap(Vec2(0, 0));
    driver->Drag({0, 0}, {30, 0});
    // The second pass, with the card disabled, must add nothing to the text.
    EXPECT_EQ(heard, "up click begin up end ");
    EXPECT_EQ(driver->Shows("disabled_overlay"), disabled);
    EXPECT_NE(driver->CanTap("card:AS"), disabled);
  }
}

TEST(CardCode, IsTheSuitLetterThenTheValue) {
  EXPECT_EQ(CardBuilder::CardValeInText({CardType::CLUB, 10}), "C10");
  EXPECT_EQ(CardBuilder::CardValeInText({CardType::SPADE, kAce}), "SA");
  EXPECT_EQ(CardBuilder::CardValeInText({}), "JO");
  // An ace has the value kAce, and 1 is refused.
  for (int value : {-1, 1, 15}) EXPECT_THROW(CardBuilder::CardValeInText({CardType::HEART, value}), std::out_of_range);
}

}  // namespace
}  // namespace orlimar

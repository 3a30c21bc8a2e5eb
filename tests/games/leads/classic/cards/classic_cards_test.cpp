/*
 * Plays a classic table through the same taps and drags a player makes, and checks what the canvas
 * then shows. The fixture builds the table around ClassicCards, gives it pointers to the card
 * lists in hands, and deals seat 0 a fixed hand. The sort and play callbacks reorder that same
 * list, so a test can compare the row on screen with hands[0]. The table has to be opened before
 * the deal, and the buttons awaited before cards are arranged.
 */
#include "games/leads/classic/cards/classic_cards.hpp"

#include "base/files.hpp"
#include "engine/stage.hpp"
#include "games/leads/classic/cards/classic_menu_items.hpp"
#include "games/leads/hand/lead_seats.hpp"
#include "kit/table/table_theme.hpp"
#include "platform/device/folders.hpp"
#include "rules/leads/arrangement.hpp"
#include "rules/leads/hand_sort.hpp"
#include "support/kit_fixture.hpp"

namespace orlimar::leads {
namespace {

using testing::Contains;

// Read as groups of three, three, three and four: mixed cards, a pair of jacks with 4D, a spade
// run, and three kings with 2S.
constexpr const char* kDealt = "5C 7D 9H JC JS 4D 6S 7S 8S KC KD KH 2S";

class ClassicCardsTest : public KitTest {
 protected:
  void OpenTable(const LeadGame& game) {
    // Clearing the root lets one test open a table several times, with no nodes of the earlier one
    // left to be found by name.
    root->DestroyChildren();
    Node& table = AddGroup(*root, "table");
    AddThemedBackdrop(table, "Classic");
    AddLeadSeats(table);
    cards = AddClassicCards(table, game);
    AddClassicMenuItems(*cards, AddTableMenu(table, {.classic = true}), [] { return 77; });
    // Sized before the pointers are taken: growing the vector afterwards could move its elements
    // and leave the registered pointers dangling.
    hands.resize(cards->style.seatCount);
    std::vector<Cards*> lists;
    for (Cards& hand : hands) lists.push_back(&hand);
    cards->RegisterPlayers(lists);
  }
  void Deal() {
    // The other seats share one filler hand. It has no card in common with kDealt, so a name such
    // as card:5C can only mean seat 0's card.
    for (Cards& hand : hands) hand = ParseCards("2C 3C 4C 6C 7C 8C 9C 10C QC AC 2D 3D 5D");
    hands[0] = ParseCards(kDealt);
    for (Cards& hand : hands) hand.resize(cards->style.game.handSize);
    cards->BringCardsToUI();
    // The callback sorts hands[0] itself, which is why tests use that list as the expected row
    // after a sort.
    cards->ShowSortButton([this] { SortCards(hands[0], SortType::BY_RANK); });
    cards->ShowPlayButton([this] {
      OrderGroups(cards->style.game, hands[0]);
      // Called while the play callback is still running, so a test can make a request from inside
      // it.
      if (afterPlay) afterPlay();
    });
  }
  void Arrange(const LeadGame& game) {
    OpenTable(game);
    Deal();
    AwaitButtons();
  }
  void AwaitButtons() {
    // A failed ASSERT returns from this helper alone: the test is marked as failed but runs on.
    ASSERT_TRUE(driver->WaitUntil(4, [&] { return driver->CanTap("play"); }));
  }

  Vec2 At(const std::string& card) { return driver->Get("card:" + card).CanvasPosition(); }
  // The drag takes hold 25 units left of the card's middle. The goal is where the pointer ends,
  // not where the card comes to rest.
  void DragTo(const std::string& card, Vec2 goal) { driver->Drag(At(card) - Vec2(25, 0), goal); }
  void TapCards(const char* names) {
    for (Card card : ParseCards(names)) driver->Tap("card:" + CardName(card));
  }
  // As the eye reads them, once they lie still.
  std::string Under(const std::string& holder = "hand_0") {
    // Each call lets half a second pass, which tests that count seconds have to include.
    driver->Wait(0.5);
    CardViews views = ViewsUnder(driver->Get(holder));
    // Hidden and flipped cards drop out, so an empty result means that no card is left to read.
    std::erase_if(views, [](const auto& view) { return !view->IsActive() || view->Flipped(); });
    std::ranges::sort(views, {}, [](const auto& view) { return view->Position().x; });
    Cards shown;
    for (const auto& view : views) shown.push_back(view->GetCard());
    return CardNames(shown);
  }
  std::string Hints() {
    std::string names;
    for (const char* name : {"combo_0", "combo_1", "combo_2", "combo_3"}) {
      // A label that is found adds at least its bar, so an empty string means there is no label at
      // all.
      if (auto* label = dynamic_cast<ComboLabel*>(driver->Find(name))) names += label->GetComboName() + "|";
    }
    return names;
  }
  void PlayLead(int lead) {
    for (int seat = 0; seat < std::ssize(hands); ++seat) {
      bool landed = false;
      // The seats play one after another, and each landing must be reported after 0.76 seconds but
      // within 0.86.
      cards->PlayCards(seat, GroupOf(cards->style.game, hands[seat], lead), [&] { landed = true; });
      driver->Wait(0.76);
      EXPECT_FALSE(landed);
      driver->Wait(0.1);
      ASSERT_TRUE(landed);
    }
  }
  void ChooseView(const char* button) {
    driver->Tap("settings");
    driver->Wait(1);
    driver->Tap(button);
    Escape();
    driver->Wait(1);
  }
  void SendEmoji(const char* button) {
    driver->Tap("emoji");
    driver->Wait(0.2);
    driver->Tap(button);
    driver->Wait(0.2);
  }

  Handle<ClassicCards> cards;
  std::vector<Cards> hands;
  std::function<void()> afterPlay;
};

TEST_F(ClassicCardsTest, TheHandWakesOnlyWhenTheDealHasBeenShown) {
  OpenTable(kHazari);
  Deal();
  // The hand wakes in steps: at 2.9 seconds nothing answers, by 3.3 the cards and hints do, and by
  // 3.6 the play and sort buttons.
  driver->Wait(2.9);
  EXPECT_EQ(Hints(), "");
  EXPECT_FALSE(driver->CanTap("card:5C"));
  driver->Wait(0.4);
  EXPECT_TRUE(driver->CanTap("card:5C") && driver->Shows("combo_3"));
  EXPECT_FALSE(driver->CanTap("play"));
  driver->Wait(0.3);
  EXPECT_TRUE(driver->CanTap("play") && driver->CanTap("sort"));
  EXPECT_FALSE(driver->CanTap("group") || driver->Shows("undo") || driver->Shows("card:back"));
  EXPECT_EQ(Under(), kDealt);
  EXPECT_THAT(events, Contains("hazari_auto_deal_on"));
}

TEST_F(ClassicCardsTest, DragsAndSortsUndoAndTheHintsFollow) {
  Arrange(kHazari);
  const std::string dealtHints = Hints();
  // 9H is let go to the right of JS and 150 units above it. It must slip in behind JS and still
  // come to rest level with the row. The first group turns from 5C 7D 9H into 5C 7D JC, which
  // parts the jacks, so the hints change.
  DragTo("9H", At("JS") + Vec2(20, 150));
  EXPECT_EQ(Under(), "5C 7D JC JS 9H 4D 6S 7S 8S KC KD KH 2S");
  EXPECT_EQ(At("9H").y, At("5C").y);
  EXPECT_NE(Hints(), dealtHints);

  const std::string firstLabel = driver->TextOf("sort");
  driver->Tap("sort");
  EXPECT_EQ(Under(), CardNames(hands[0]));
  EXPECT_NE(driver->TextOf("sort"), firstLabel);

  // Undo works backwards: the first tap takes back the sort, the second the drag, and that
  // restores the dealt row with its hints.
  driver->TapWhenReady(1, "undo");
  driver->Tap("undo");
  EXPECT_EQ(Under(), kDealt);
  EXPECT_EQ(Hints(), dealtHints);
  driver->Wait(0.6);
  EXPECT_FALSE(driver->Shows("undo"));
  EXPECT_THAT(events, testing::IsSupersetOf({"hazari_sort_button_clicked", "hazari_undo_button_clicked"}));
}

TEST_F(ClassicCardsTest, FromTheSecondGroupOnTheStrongestGoesFirst) {
  Arrange(kHazari);
  TapCards("KC KD KH");
  // Tapped cards stand out above the row until they are grouped, then drop level again.
  EXPECT_GT(At("KH").y, At("2S").y + 30);
  driver->Tap("group");
  EXPECT_EQ(Under(), "KC KD KH 5C 7D 9H JC JS 4D 6S 7S 8S 2S");
  EXPECT_EQ(At("KH").y, At("2S").y);
  TapCards("6S 7S 8S");
  driver->Tap("group");
  // The new group does not push the first one aside: the kings stay in front, and the run follows
  // with its highest card first.
  EXPECT_THAT(Under(), testing::StartsWith("KC KD KH 8S 7S 6S"));
}

TEST_F(ClassicCardsTest, ACardThatIsHeldWhenTheAppLeavesSettlesOnItsReturn) {
  Arrange(kHazari);
  const Vec2 slot = At("2S");
  GetStage().input.PointerDown(slot);
  GetStage().input.PointerMove(slot + Vec2(0, 200));
  driver->RunFrame();
  ASSERT_GT(At("2S").y, slot.y + 100);
  // No pointer release is ever sent. The pause alone has to end the drag and return 2S to its
  // exact slot.
  driver->Pause(2);
  driver->Wait(0.3);
  EXPECT_EQ(At("2S"), slot);
}

TEST_F(ClassicCardsTest, PlayLocksTheHandAndAnAskFromInsideItWaitsForTheCards) {
  Arrange(kHazari);
  int asked = 0;
  // The request is made inside the play callback, while cards are still moving, so its answer must
  // come later: not at 0.3 seconds, but by 1.1.
  afterPlay = [&] { cards->AskNextSet([&] { ++asked; }); };
  DragTo("9H", At("JS") + Vec2(20, 0));
  driver->Tap("play");
  driver->Wait(0.3);
  EXPECT_EQ(asked, 0);
  driver->Wait(0.8);
  EXPECT_EQ(asked, 1);
  // With the cards at rest, the same request is answered before the call returns.
  cards->AskNextSet([&] { ++asked; });
  EXPECT_EQ(asked, 2);

  EXPECT_EQ(Under(), CardNames(hands[0]));
  // Suit stands before rank in this text, so CKDKHK is KC KD KH, and the run 6S 7S 8S follows.
  EXPECT_THAT(cards->playerCardsIntextAtEnd, testing::StartsWith("CKDKHKS6S7S8"));
  EXPECT_EQ(Hints(), "");
  EXPECT_FALSE(driver->CanTap("card:KC") || driver->Shows("undo") || driver->Shows("sort"));
  driver->Tap("auto_deal");
  EXPECT_THAT(events, Contains("hazari_auto_deal_off"));
  // Seat 0 holds none of these three cards, and a play of cards outside the hand has to throw.
  EXPECT_THROW(cards->PlayCards(0, ParseCards("AH 2H 3H"), [] {}), std::invalid_argument);
}

TEST_F(ClassicCardsTest, EveryLeadShowsItsOwnGroupsAndTheNextDealStartsClean) {
  for (const LeadGame* game : {&kHazari, &kNineCard}) {
    Arrange(*game);
    DragTo("5C", At("7D") + Vec2(20, 0));
    driver->Tap("play");
    for (int lead = 0; lead < game->LeadCount(); ++lead) {
      PlayLead(lead);
      EXPECT_EQ(Under("played_0"), CardNames(GroupOf(*game, ShownOrder(*game, hands[0]), lead)));
      EXPECT_EQ(Under("played_2"), CardNames(GroupOf(*game, hands[2], lead)));
      std::string steps;
      cards->CardTakeAwayAnim([&] { steps += "shrunk "; },
                              [&] {
                                steps += "done";
                                // After the last lead the next deal starts from within this
                                // callback, so ending a deal and dealing again must work while the
                                // animation is still reporting.
                                if (lead < game->LeadCount() - 1) return;
                                cards->EndDeal();
                                Deal();
                              });
      driver->Wait(1);
      // The second callback is due between 1 and 1.5 seconds. The half second that Under waits on
      // the next line is what brings it in.
      EXPECT_EQ(steps, "shrunk ");
      EXPECT_EQ(Under("played_1"), "");
      EXPECT_EQ(steps, "shrunk done");
    }
    AwaitButtons();
    EXPECT_EQ(cards->playersCardsInTextAtStart[0], GetPlayerCardArrangeMentInText(hands[0]));
    EXPECT_FALSE(driver->Shows("auto_deal") || driver->Shows("undo"));

    // The card that was moved last in the deal before.
    DragTo("5C", At("7D") + Vec2(20, 0));
    // A single undo restores the dealt row. Had the old history survived, this drag of 5C could
    // have been joined to the one before it.
    driver->TapWhenReady(1, "undo");
    EXPECT_EQ(Under(), CardNames(hands[0]));
  }
}

TEST_F(ClassicCardsTest, TheFanIsStoredAndKeepsItsShapeButEachDealStartsInGroups) {
  Arrange(kHazari);
  ChooseView("view_round");
  EXPECT_EQ(Hints(), "");
  // The fan is centred on x = 0, so its first and last cards lie at mirrored distances.
  EXPECT_NEAR(At("5C").x, -At("2S").x, 5);
  driver->Tap("sort");
  driver->Wait(0.5);
  EXPECT_NEAR(driver->Get("card:" + CardName(hands[0][0])).Rotation(), 12, 0.01);

  Arrange(kHazari);
  // The round view is stored by now, yet a fresh deal shows its group hints again.
  EXPECT_NE(Hints(), "");
  driver->Tap("play");
  ChooseView("view_split");
  ChooseView("view_round");
  PlayLead(0);
  driver->Wait(0.5);
  // After play the view can still be switched, but 6S has to lie straight even though round was
  // chosen last.
  EXPECT_EQ(driver->Get("card:6S").Rotation(), 0);
  EXPECT_THAT(events, testing::IsSupersetOf({"hazari_view_changed_round", "hazari_view_changed_split"}));
}

TEST_F(ClassicCardsTest, TheChosenViewIsKeptInItsFileAndOnlyTheOtherViewCanBeChosen) {
  const std::filesystem::path file = Use<Folders>().data / "HazariSettingsData.settings";
  // Just one of the two buttons may answer, so the button that does not tells which view is in
  // use.
  const auto offers = [this](bool split) {
    OpenTable(kHazari);
    driver->Tap("settings");
    driver->Wait(1);
    EXPECT_EQ(driver->CanTap("view_split"), split);
    EXPECT_EQ(driver->CanTap("view_round"), !split);
  };
  // With no choice made yet the table opens split and writes 3; choosing round writes 2.
  offers(false);
  EXPECT_EQ(ReadFile(file), R"({"currentCardSetting":3})");

  Arrange(kHazari);
  ChooseView("view_round");
  EXPECT_EQ(ReadFile(file), R"({"currentCardSetting":2})");
  offers(true);

  // The values 1 and 0 also open as split, and the file must keep them as they were.
  for (const char* stored : {R"({"currentCardSetting":1})", R"({"currentCardSetting":0})"}) {
    ASSERT_FALSE(WriteFileSafely(file, stored));
    offers(false);
    EXPECT_EQ(ReadFile(file), stored);
  }
  // Text in place of the number cannot be used, so the table falls back to split and writes 3 over
  // it.
  ASSERT_FALSE(WriteFileSafely(file, R"({"currentCardSetting":"round"})"));
  offers(false);
  EXPECT_EQ(ReadFile(file), R"({"currentCardSetting":3})");
}

TEST_F(ClassicCardsTest, NineCardEmotesAreReportedAndNowAndThenAnswered) {
  OpenTable(kNineCard);
  constexpr int kEmotesSent = 12;
  int answers = 0;
  for (int sent = 0; sent < kEmotesSent; ++sent) {
    SendEmoji("emoji_cry");
    EXPECT_TRUE(driver->Shows("bubble_cry"));
    EXPECT_FALSE(driver->Shows("emoji_panel") || driver->Shows("emoji_remover") || driver->Shows("bubble_laugh"));
    driver->Wait(1.6);
    answers += driver->Shows("bubble_laugh") ? 1 : 0;
    // Gives an answering bubble time to go, since the next pass expects no laugh at its start.
    driver->Wait(1.5);
  }
  // Some of the twelve emotes must be answered and some not, so the count has to lie between 1 and
  // 11.
  EXPECT_GT(answers, 0);
  EXPECT_LT(answers, kEmotesSent);
  EXPECT_EQ(std::ranges::count(events, "emote_click"), kEmotesSent);
}

TEST_F(ClassicCardsTest, HazariShowsOnePictureOrSayingAtATime) {
  OpenTable(kHazari);
  SendEmoji("picture_2");
  EXPECT_TRUE(driver->Shows("bubble_picture_2"));
  EXPECT_THAT(sounds, Contains("cry"));
  SendEmoji("saying_1");
  EXPECT_FALSE(driver->Shows("bubble_picture_2"));
  // SendEmoji has already used 0.2 seconds, so the saying lasts more than 2.8 seconds and less
  // than 3.1.
  driver->Wait(2.6);
  EXPECT_TRUE(driver->Shows("bubble_saying_1"));
  driver->Wait(0.3);
  EXPECT_FALSE(driver->Shows("bubble_saying_1"));

  driver->Tap("emoji");
  driver->Tap(Vec2(0, 0));
  driver->Wait(0.2);
  EXPECT_FALSE(driver->Shows("emoji_panel"));
  // A corner button is beside the panel too: the first tap on it only closes the panel.
  const std::vector<Sight> sights = driver->Look();
  const auto settings = std::ranges::find(sights, "settings", &Sight::name);
  ASSERT_TRUE(settings != sights.end() && settings->tap);
  // The button's tap point was looked up while the panel was closed, and the tap goes to that bare
  // point, where the open panel must take it.
  driver->Tap("emoji");
  driver->Tap(*settings->tap);
  driver->Wait(0.2);
  EXPECT_FALSE(driver->Shows("emoji_panel") || driver->Shows("settings_panel"));
  driver->Tap("emoji");
  driver->PressKey(Key::kEscape);
  driver->Wait(0.2);
  EXPECT_FALSE(driver->Shows("emoji_panel"));
  EXPECT_FALSE(driver->Shows("confirmation_panel"));
}

}  // namespace
}  // namespace orlimar::leads

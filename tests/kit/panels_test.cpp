/*
 * Tests the panels over a table: questions, settings, rules, refill, message box and bid. Opening
 * and closing take time, so a test waits for part of a slide or for the whole of it, to meet a
 * panel while it moves or when it stands. Taps go through the driver as a player's would, and
 * Escape() stands for the back key, whose presses show which panel closes first.
 */
#include "kit/panels/back_button_press_handler.hpp"
#include "kit/panels/basic_message_box.hpp"
#include "kit/panels/basic_settings_panel.hpp"
#include "kit/panels/bid_panel.hpp"
#include "kit/panels/confirmation_panel.hpp"
#include "kit/panels/refill_panel.hpp"
#include "kit/panels/rules_panel.hpp"
#include "kit/table/table_menu.hpp"
#include "services/settings/global_settings.hpp"
#include "support/kit_fixture.hpp"

namespace orlimar {
namespace {

using testing::ElementsAre;
using Panels = KitTest;

// The flag must outlive the coroutine, which writes to it when the countdown runs out.
Routine CountDown(double seconds, bool* ended) {
  co_await CountdownSeconds(seconds);
  *ended = true;
}

TEST_F(Panels, AQuestionTakesOneAnswerAndClosesEvenWhileItSlides) {
  auto& panel = root->AddComponent<ConfirmationPanel>();
  // 0.1 s meets the panel while it slides in, 1 s when it stands.
  for (double wait : {0.1, 1.0}) {
    std::string answers;
    panel.ShowConfirmationPanel(
        "Exit", [&] { answers += "yes"; }, [&] { answers += "no"; });
    driver->Wait(wait);
    // Click() goes straight to the buttons, so the second yes and the no arrive after the question
    // has been answered. They must count for nothing.
    for (Button* button : {&panel.positiveBtn, &panel.positiveBtn, &panel.negativeBtn}) button->Click();
    driver->Wait(0.4);
    EXPECT_EQ(answers, "yes");
    EXPECT_FALSE(panel.IsConfimationPanelActive());
  }
}

TEST_F(Panels, OutOfCoinsOutlastsAHidingSlideAndStaysUntilItIsClosed) {
  auto& panel = root->AddComponent<ConfirmationPanel>();
  panel.ShowConfirmationPanel("", {}, {}, false);
  driver->Wait(0.4);
  EXPECT_TRUE(driver->Shows("Resume your last game?"));
  panel.HideConfirmationPanel();
  // The hiding slide is still running here. Its end must not close the coin panel that opens next.
  driver->Wait(0.1);

  int adverts = 0;
  panel.ShowConfirmationPanelForGettingMoreCoins({}, [&] { ++adverts; });
  driver->Wait(1);
  driver->Tap("watch_ad");
  driver->Tap("watch_ad");
  EXPECT_EQ(adverts, 2);
  EXPECT_FALSE(driver->CanTap("no"));

  panel.ShowConfirmationPanel("Lobby", {}, {});
  driver->Wait(0.4);
  EXPECT_FALSE(panel.outOfCoin);
  EXPECT_FALSE(driver->CanTap("watch_ad"));
}

TEST_F(Panels, TheBackKeyHandlerOpensAndClosesTheQuestionInTurn) {
  auto& panel = root->AddComponent<ConfirmationPanel>();
  root->AddComponent<BackButtonPressHandler>();
  for (bool open : {true, false, true}) {
    Escape();
    driver->Wait(0.4);
    EXPECT_EQ(panel.IsConfimationPanelActive(), open);
  }
  driver->Tap("no");
  driver->Wait(0.4);
  Escape();
  driver->Wait(0.4);
  driver->Tap("yes");
  EXPECT_TRUE(LobbyWasAskedFor());
}

TEST_F(Panels, TheTableMenuAsksBeforeLeavingAndLeavesAfterAnAdvert) {
  TableMenu& menu = AddTableMenu(*root);
  Escape();
  driver->Wait(0.4);
  EXPECT_TRUE(driver->Shows("Go Back To Lobby"));
  EXPECT_FALSE(menu.corners.settings.IsInteractable());
  Escape();
  driver->Wait(0.4);
  EXPECT_FALSE(driver->Shows("confirmation_panel"));

  driver->Tap("back");
  driver->Wait(0.4);
  driver->Tap("yes");
  driver->Wait(0.45);
  EXPECT_FALSE(LobbyWasAskedFor());
  driver->Wait(0.2);
  EXPECT_TRUE(LobbyWasAskedFor());
  driver->Until(2, "close_advert");
}

TEST_F(Panels, ACountdownStandsWhileTheTableMenuAsksToLeaveAndGoesOnAfterNo) {
  AddTableMenu(*root);
  bool ended = false;
  root->StartRoutine(CountDown(2, &ended));
  // Uses up 0.5 of the 2 s. The 3 s under the question would be more than the rest, if they were
  // counted.
  driver->Wait(0.5);
  Escape();
  driver->Wait(3);
  EXPECT_FALSE(ended);
  // It goes on once the question has slid away, with the 1.5 s that were left.
  driver->Tap("no");
  driver->Wait(SlidingQuestion::kSlideSeconds + 1.4);
  EXPECT_FALSE(ended);
  driver->Wait(0.2);
  EXPECT_TRUE(ended);
}

TEST_F(Panels, ACountdownNeverEndsOnceYesHasBeenAnswered) {
  AddTableMenu(*root);
  bool ended = false;
  root->StartRoutine(CountDown(2, &ended));
  // Leaves 0.1 s, so a countdown that went on as soon as the question is answered would end during
  // the frames below.
  driver->Wait(1.9);
  Escape();
  driver->Wait(0.4);
  driver->Tap("yes");
  // The question slides away before the advert and the lobby.
  for (int frame = 0; frame < 50; ++frame) {
    driver->RunFrame();
    ASSERT_FALSE(ended) << "frame " << frame;
  }
  EXPECT_TRUE(LobbyWasAskedFor());
}

TEST_F(Panels, TheTableMenuAsksInTheChosenLanguage) {
  AddTableMenu(*root);
  driver->Tap("settings");
  driver->Wait(1);
  driver->Tap("language_right");
  Escape();
  driver->Wait(0.7);
  driver->Tap("back");
  driver->Wait(0.4);
  EXPECT_TRUE(driver->Shows("আপনি কি লবিতে ফিরে যেতে চান?"));
  for (const char* word : {"নিশ্চিত করুন", "হ্যাঁ", "না"}) EXPECT_TRUE(driver->Shows(word)) << word;
}

TEST_F(Panels, TableSettingsWorkAndTheBackKeyClosesThemFromTheTop) {
  TableMenu& menu = AddTableMenu(*root, {.rules = {{{"Aim", "লক্ষ্য"}, {"Win the leads.", "দান জিতুন।"}}}});
  driver->Tap("settings");
  // Hiding while the panel is still opening is ignored, or the toggle below could not be tapped.
  menu.settings.HideSettingsPanel();
  driver->Wait(1);
  driver->Tap("vibration_toggle");
  EXPECT_FALSE(GlobalSettings::Instance()->VibrationOn());
  driver->Tap("language_right");
  driver->Tap("rules");
  driver->Until(1, "দান জিতুন।");

  // One press closes the rules on top and leaves the settings; the next closes those without
  // asking about the lobby.
  Escape();
  driver->Wait(0.3);
  EXPECT_FALSE(driver->Shows("rules_panel"));
  EXPECT_TRUE(menu.settings.IsShown());
  Escape();
  driver->Wait(0.7);
  EXPECT_FALSE(driver->Shows("confirmation_panel"));

  // Changed while the panel is closed, which must read the setting anew when it opens.
  GlobalSettings::Instance()->ToggleMusic();
  driver->Tap("settings");
  EXPECT_FALSE(menu.settings.view.sound.IsOn());
}

TEST_F(Panels, TheRulesPanelFitsAShortPageAndScrollsALongOne) {
  const RulesSection line{{"Aim", "লক্ষ্য"}, {"Win the leads.", "দান জিতুন।"}};
  const auto shownHeight = [&](int sections) {
    Node& holder = AddGroup(*root, "holder");
    RulesPanel& rules = holder.AddComponent<RulesPanel>(RulesPage(sections, line));
    rules.ShowPanel();
    driver->Wait(0.5);
    const float panel = driver->Get("rules_panel").Find("panel")->Size().y;
    // The old panel must be gone before the next call, or Get could find it under the same name.
    holder.Destroy();
    driver->Wait(0.1);
    return panel;
  };
  const float one = shownHeight(1);
  const float two = shownHeight(2);
  EXPECT_LT(one, two);
  EXPECT_GT(one, 150);
  // Both pages are longer than the panel may grow, so it stops at the same height.
  EXPECT_EQ(shownHeight(12), shownHeight(30));
}

TEST_F(Panels, BasicSettingsIgnoreAnEarlyTapBesideThemAndReportTheLanguage) {
  auto& settings = root->AddComponent<BasicSettingsPanel>();
  const Vec2 beside{-600, 0};
  settings.LoadSettingsPanel();
  driver->Wait(0.4);
  // Comes at 0.4 s, while the panel opens, and is ignored; the same tap 0.5 s later closes it.
  driver->Tap(beside);
  driver->Tap("language_left");
  driver->Wait(0.5);
  driver->Tap(beside);
  driver->Wait(0.3);
  EXPECT_FALSE(settings.IsShown());

  settings.LoadSettingsPanel();
  settings.HideSettingsPanel();
  EXPECT_THAT(events, ElementsAre("english_selected", "language_change", "bangla_selected"));
}

TEST_F(Panels, ARefillIsTakenOnce) {
  auto& panel = root->AddComponent<RefillPanel>();
  int refills = 0;
  panel.refillChosen.Connect(panel, [&] { ++refills, panel.HideRefillPanel(); });
  panel.ShowRefillPanel();
  driver->Wait(1.1);
  driver->Tap("refill");
  EXPECT_FALSE(driver->CanTap("refill"));
  driver->Until(1.6, "Coin Refilled");
  EXPECT_EQ(refills, 1);
}

TEST_F(Panels, AMessageBoxHiddenWhileItOpensClosesAfterwards) {
  auto& box = root->AddChild<BasicMessageBox>("box", At(0, 0, 400, 120));
  box.ShowMessage();
  driver->Wait(0.2);
  box.HideMessage();
  // At 0.8 s the box is still there: the early hide is put off until the opening is over, not
  // lost.
  driver->Wait(0.6);
  EXPECT_TRUE(box.IsActive());
  driver->Wait(0.7);
  EXPECT_FALSE(box.IsActive());
}

TEST_F(Panels, TheBidFollowsTheSliderAndARangeOfOneHasOneTickAtTheLeft) {
  BidPanel& panel = AddBidPanel(*root, {0, 0});
  panel.Init(0, 13);
  EXPECT_EQ(panel.m_BidbitsHolder.ChildCount(), 14);
  EXPECT_EQ(panel.bidEditText.Text(), "Nil");
  panel.m_BidSlider.SetValue(3.9f);
  // The fraction is cut off, so 3.9 gives 3.
  EXPECT_EQ(panel.GetBid(), 3);

  int released = 0;
  panel.ApplySliderChange([&] { ++released; });
  panel.ShowPanel();
  driver->Wait(0.3);
  driver->Drag({0, 30}, {340, 30});
  EXPECT_EQ(panel.GetBid(), 13);
  // One whole drag reports once, whatever bids it passes.
  EXPECT_EQ(released, 1);

  panel.Init(5, 5);
  ASSERT_EQ(panel.m_BidbitsHolder.ChildCount(), 1);
  // From 5 to 5 the span is 0, with no width to share out among ticks, so the one tick goes to the
  // left end.
  EXPECT_EQ(panel.m_BidbitsHolder.Child(0).Position().x, -panel.m_BidbitsHolder.Size().x / 2);
}

}  // namespace
}  // namespace orlimar

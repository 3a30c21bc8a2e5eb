/*
 * Checks the short messages at the screen's edge of time: which one shows, for how long, how wide
 * and in which language. Each test starts from a scratch scene, shows a toast and reads its text
 * after a measured wait. The last test does the same for a sliding menu, looking at its position,
 * scale and rotation along the way.
 */
#include "services/language/language_selection.hpp"
#include "services/services.hpp"
#include "services/toast/slide_menu.hpp"
#include "support/app_fixture.hpp"

namespace orlimar {
namespace {

class ToastTest : public AppTest {
 protected:
  std::string ToastAfter(double seconds) {
    driver->Wait(seconds);
    // An empty result means that no toast text was found or that it is blank, so the tests use it
    // for "nothing shown".
    return driver->Find("toast_text") ? driver->TextOf("toast_text") : "";
  }

  Node& root = StartScratch();
};

TEST_F(ToastTest, TheLatestWinsAndStaysItsWholeTime) {
  ShowToast("");
  EXPECT_EQ(ToastAfter(0.5), "");
  ShowToast("max Bet Limit Reach");
  EXPECT_EQ(ToastAfter(1.3), "Max bet limit reach");
  ShowToast("Second");
  // By now the first toast would be 2.75 seconds old. A timer left over from it would have taken
  // the second one down, which by itself is gone after 2.05 seconds.
  EXPECT_EQ(ToastAfter(1.45), "Second");
  EXPECT_EQ(ToastAfter(0.6), "");
}

TEST_F(ToastTest, ThePlateFitsItsTextWhateverCameBefore) {
  const auto widthFor = [&](const std::string& text) {
    ShowToast(text);
    driver->Wait(0.5);
    return driver->Get("toast").Size().x;
  };
  EXPECT_GT(widthFor("No advert is available right now, try again in a while"), 500);
  // The short text comes between two long ones, so the plate must shrink as well as grow.
  EXPECT_LT(widthFor("Saved"), 300);
  EXPECT_GT(widthFor("No advert is available right now, try again in a while"), 500);
}

TEST_F(ToastTest, AKeyGivesTheLanguagesTextAndAnUnknownOneTheEnglish) {
  LanguageSelectionScript::Instance()->SelectBangla();
  ShowToast("Not Enough Balance", "Balance");
  EXPECT_EQ(ToastAfter(0.5), "যথেষ্ট কয়েন নেই!");
  ShowToast("Table 12 is full", "Full");
  EXPECT_EQ(ToastAfter(0.5), "Table 12 is full");
}

TEST_F(ToastTest, AKeyedToastWaitsOnceForALanguageScript) {
  LanguageSelectionScript::Instance()->Destroy();
  ShowToast("dropped", "NoAd");
  EXPECT_EQ(ToastAfter(3.5), "");
  ShowToast("late", "Balance");
  root.AddComponent<LanguageSelectionScript>();
  // The script is there at once, but the toast still waits out its time: nothing after 2.9
  // seconds, shown by 3.5. The first toast found no script after such a wait and was dropped.
  EXPECT_EQ(ToastAfter(2.9), "");
  EXPECT_EQ(ToastAfter(0.6), Language::Key().NOTENOUGHBALANCE);
}

TEST_F(ToastTest, SharingSaysThatTheTextWasCopied) {
  Use<Device>().Share("Join my table");
  EXPECT_THAT(ToastAfter(0.5), testing::StartsWith("Copied"));
}

TEST_F(ToastTest, ASlideMenuMovesItsEnabledPropertiesAndComesBackToRest) {
  Node& panel = AddGroup(root, "panel", At(10, 20));
  auto& menu = panel.AddComponent<SlideMenu>();
  menu.m_PositionAnimationProp.m_Target = {300, 0};
  // With this delay the scale is untouched after 0.4 seconds, when the move has finished, and is
  // growing after 0.6.
  menu.m_ScaleAnimationProp = {.m_Target = {2, 2}, .m_ShowDelay = 0.5f};
  menu.m_RotationAnimationProp = {.m_Enabled = false, .m_Target = 90};
  driver->RunFrame();

  menu.Show(false);
  driver->Wait(0.4);
  EXPECT_EQ(panel.Position(), Vec2(300, 0));
  EXPECT_EQ(panel.Scale(), Vec2(1, 1));
  driver->Wait(0.2);
  EXPECT_GT(panel.Scale().x, 1);
  EXPECT_EQ(panel.Rotation(), 0);
  // No frame passes before the checks, so this way of hiding must restore the rest state at once,
  // even in the middle of the scaling.
  menu.Hide(true);
  EXPECT_EQ(panel.Position(), Vec2(10, 20));
  EXPECT_EQ(panel.Scale(), Vec2(1, 1));
}

}  // namespace
}  // namespace orlimar

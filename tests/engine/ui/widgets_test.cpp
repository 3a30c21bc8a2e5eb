/*
 * Exercises buttons, dialogs and particles through what a player would see and touch. Looks are
 * judged from the draw list, either by counting its items or by rendering it to a small bitmap and
 * reading the middle pixel. Touch is judged by tapping canvas points and reading the letters that
 * click handlers add to the log. Time has to be run between steps, because dialogs and panels
 * refuse taps while they move or grow.
 */
#include "engine/ui/widgets.hpp"

#include "engine/render/snapshot.hpp"
#include "engine/ui/particles.hpp"
#include "support/stage_fixture.hpp"

namespace orlimar {
namespace {

class WidgetTest : public StageTest {
 protected:
  DrawList Frame() {
    DrawList frame;
    stage.BuildDrawList(frame);
    return frame;
  }

  std::array<int, 3> CentreColor() {
    const Bitmap shot = Snapshot(Frame(), 128, 72);
    // Row 36, column 64 of a bitmap 128 wide, at four bytes a pixel: (36 * 128 + 64) * 4 = 18688.
    // The fourth byte is left out of the result.
    const std::uint8_t* pixel = &shot.pixels[(36 * 128 + 64) * 4];
    return {pixel[0], pixel[1], pixel[2]};
  }
};

TEST_F(WidgetTest, ADisabledButtonIsDimmedButHidesWhatIsBehindIt) {
  Plate& table = AddPlate(root, "table", Filling(), theme::Flat(theme::kFeltTop));
  Button& button = AddButton(root, "play", At(0, 0), theme::kPrimary);
  const auto enabled = CentreColor();
  button.SetInteractable(false);
  const auto disabled = CentreColor();
  EXPECT_LT(disabled[0], enabled[0] / 2);
  // If the dimming were done by transparency, the white table would now show through and change
  // the colour.
  table.SetStyle(theme::Flat(kWhite));
  EXPECT_EQ(CentreColor(), disabled);
  button.SetInteractable(true);
  EXPECT_EQ(CentreColor(), enabled);
}

TEST_F(WidgetTest, ADialogOpenedAgainWhileClosingStaysAndTakesTaps) {
  Dialog& dialog = AddDialog(root, "dialog", {400, 300});
  AddButton(dialog.panel, "yes", At(0, 0), theme::kPrimary).OnClick(root, [&] { log += "y"; });
  dialog.Open();
  Run(1);
  dialog.Close();
  Tap({0, 0});
  EXPECT_EQ(log, "");
  // The closing is still under way here. Whatever it had left to do must not hide the reopened
  // dialog during the second that follows.
  dialog.Open();
  Run(1);
  Tap({0, 0});
  EXPECT_EQ(log, "y");
  EXPECT_EQ(dialog.Opacity(), 1);
}

// Tapped on its way in, the panel takes the tap and its button does nothing; once it has stopped, the button answers.
TEST_F(WidgetTest, ADialogsButtonsAnswerOnlyOnceItsPanelHasStoppedMoving) {
  Dialog& dialog = AddDialog(root, "dialog", {400, 300});
  AddButton(dialog.panel, "yes", At(0, 0), theme::kPrimary).OnClick(root, [&] { log += "y"; });
  // Fills the space behind the dialog, so a tap that fell through the panel would leave a b in the
  // log.
  AddButton(root, "behind", At(0, 0, 1280, 720), theme::kPlain).OnClick(root, [&] { log += "b"; });
  dialog.panel.SetPosition({0, 600});
  // Activated directly rather than through Open(), so that the panel's movement is the tween
  // below.
  dialog.SetActive(true);
  MoveTo(dialog.panel, {0, 0}, 1).Ease(ease::OutBack);
  Run(0.5);
  const Vec2 onTheWay = dialog.panel.CanvasPosition();
  ASSERT_NE(onTheWay, Vec2(0, 0));
  Tap(onTheWay);
  // A tap takes frames of its own. The changed position proves that the panel was still moving
  // when it was tapped.
  EXPECT_NE(dialog.panel.CanvasPosition(), onTheWay);
  Run(0.52);
  Tap({0, 0});
  EXPECT_EQ(log, "y");
}

// The same rule for a panel that grows in place: a dialog that pops in, and a panel of buttons that is not a dialog.
TEST_F(WidgetTest, APanelsButtonsAnswerOnlyOnceItHasStoppedGrowing) {
  Dialog& dialog = AddDialog(root, "dialog", {400, 300});
  AddButton(dialog.panel, "yes", At(0, 0), theme::kPrimary).OnClick(root, [&] { log += "y"; });
  Plate& bar = Hidden(AddPlate(root, "bar", At(0, 0, 400, 100)));
  bar.SetTouchable(true);
  // Gives a plain plate the rule that the dialog's panel follows without such a call.
  AnswerTapsOnceStanding(bar);
  AddButton(bar, "go", At(0, 0), theme::kPrimary).OnClick(root, [&] { log += "g"; });
  const struct {
    Node& panel;
    std::function<void()> popIn;
    const char* answer;
  } cases[] = {{dialog.panel, [&] { dialog.Open(); }, "y"},
               {bar,
                [&] {
                  // Both panels sit at the centre, so the dialog from the first case has to go
                  // before the bar can be tapped there.
                  dialog.SetActive(false);
                  bar.SetActive(true);
                  bar.SetScale(0.5f);
                  ScaleTo(bar, 1, 0.3f).Ease(ease::OutBack);
                },
                "g"}};
  for (const auto& [panel, popIn, answer] : cases) {
    SCOPED_TRACE(answer);
    log.clear();
    popIn();
    for (int tap = 0; tap < 5; ++tap) {
      // Checked before each tap: with a quicker pop-in, a tap might land on a standing panel and
      // the empty log would mean nothing.
      ASSERT_NE(panel.Scale(), Vec2(1, 1));
      Tap({0, 0});
    }
    EXPECT_EQ(log, "");
    Run(0.2);
    ASSERT_EQ(panel.Scale(), Vec2(1, 1));
    Tap({0, 0});
    EXPECT_EQ(log, answer);
  }
}

// Opened ahead of the taps of a frame, as on news from the server, a dialog already refuses a tap of that frame.
TEST_F(WidgetTest, ADialogRefusesATapInTheFrameThatItOpens) {
  Dialog& dialog = AddDialog(root, "dialog", {400, 300});
  AddButton(dialog.panel, "yes", At(0, 0), theme::kPrimary).OnClick(root, [&] { log += "y"; });
  RunFrames(1);
  mainQueue.Post([&] { dialog.Open(); });
  stage.input.PointerDown({0, 0});
  stage.input.PointerUp({0, 0});
  RunFrames(1);
  // Without this, the empty log could simply mean that the posted call had not run yet.
  ASSERT_TRUE(dialog.IsOpen());
  EXPECT_EQ(log, "");
  Run(0.3);
  Tap({0, 0});
  EXPECT_EQ(log, "y");
}

TEST_F(WidgetTest, ParticlesBurstKeepTheirRateAndLiveOnAfterAStop) {
  auto& sparks = root.AddChild<Particles>("sparks", At(0, 0), ParticleStyle{.seconds = 5, .burst = 7, .rate = 20});
  sparks.Play();
  EXPECT_EQ(Frame().items.size(), 7u);
  sparks.Play();
  Run(1.02);
  // Each Play() adds its burst: 7 + 7, plus 20 from 1.02 seconds at 20 a second, makes 34.
  EXPECT_EQ(Frame().items.size(), 34u);
  sparks.Stop();
  Run(1);
  EXPECT_EQ(Frame().items.size(), 34u);
  // The last particle was born at about 1.0 s and lives 5 s, while the clock now reaches 1.02 + 1
  // + 4.1 = 6.12 s.
  Run(4.1);
  EXPECT_FALSE(sparks.IsPlaying());
  EXPECT_TRUE(Frame().items.empty());
}

}  // namespace
}  // namespace orlimar

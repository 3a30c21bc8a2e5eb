/*
 * Drives widgets on a test stage with taps, drags, keys and text, and reads the outcome from a log
 * that the handlers append to. A short string such as baa thus tells which handlers ran and in
 * what order. Positions are in canvas units around the centre, with y pointing up.
 */
#include "engine/ui/scroll_list.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text_input.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/ui/widgets.hpp"
#include "support/stage_fixture.hpp"

namespace orlimar {
namespace {

class InputTest : public StageTest {
 protected:
  Button& AddLoggingButton(Node& parent, const std::string& name, const Placement& where) {
    return AddButton(parent, name, where, theme::kPlain).OnClick(root, [this, name] { log += name; });
  }
};

TEST_F(InputTest, OnlyTheTopmostTouchableNodeHearsATap) {
  Button& under = AddLoggingButton(root, "a", At(0, 0));
  Button& over = AddLoggingButton(root, "b", At(0, 0));
  AddLabel(root, "untouchable", At(0, 0, 300, 300), theme::kBody, "text");
  Tap({0, 0});
  // A button that is not interactable still takes the tap; the one below hears it once touches are
  // no longer blocked.
  over.SetInteractable(false);
  Tap({0, 0});
  over.SetBlocksTouches(false);
  Tap({0, 0});
  Dialog& dialog = AddDialog(root, "dialog", {100, 100});
  dialog.Open();
  // The dialog is 100 wide, so 80 lies outside it, yet it keeps the tap from the buttons until one
  // is sorted above it.
  Tap({80, 0});
  under.SetSortingOrder(layer::kAlert);
  Tap({80, 0});
  Drag({0, 0}, {300, 300});
  EXPECT_EQ(log, "baa");
}

TEST_F(InputTest, ADragIsNoClickAndItsHandlersMayBeReboundMeanwhile) {
  PointerEvents& events = root.AddChild("card", At(0, 0, 200, 200)).Events();
  events.clicked.Connect(root, [&](const Pointer&) { log += "click "; });
  events.dragEnded.Connect(root, [&](const Pointer&) { log += "stale "; });
  events.dragBegan.Connect(root, [&](const Pointer&) {
    events.dragEnded.Rebind(root, [&](const Pointer& pointer) { log += fmt::format("drop {} ", pointer.position.x); });
  });
  Drag({0, 0}, {6, 0});
  Drag({0, 0}, {60, 0});
  EXPECT_EQ(log, "click drop 60 ");
}

TEST_F(InputTest, AButtonMayDestroyItselfWhenClicked) {
  Button& button = AddButton(root, "once", At(0, 0), theme::kPlain);
  button.OnClick(root, [&] {
    button.Destroy();
    log += 'a';
  });
  Tap({0, 0});
  Tap({0, 0});
  EXPECT_EQ(log, "a");
}

TEST_F(InputTest, EscapeIsSeenByOneFrameAndOneFixedStepAtAnyFrameRate) {
  struct Listener : Component {
    Listener(Node& node, std::string& log) : Component(node), log(log) {}
    void Update() override { log += GetStage().input.BackPressed() ? "u" : ""; }
    void FixedUpdate() override { log += GetStage().input.BackPressed() ? "f" : ""; }
    std::string& log;
  };
  root.AddComponent<Listener>(log);
  // A frame of 0.1 s runs its fixed steps before its update, giving fu. Frames of 0.005 s update
  // first, and the press is kept for the fixed step that comes later, giving uf.
  for (const double frame : {0.1, 0.005}) {
    stage.input.PressKey(Key::kEscape);
    for (int i = 0; i < 10; ++i) stage.RunFrame(frame);
  }
  EXPECT_EQ(log, "fuuf");
}

TEST_F(InputTest, AListScrollsByDragAndWheelAndItsHiddenRowsCannotBeTapped) {
  auto& list = root.AddChild<ScrollList>("list", At(0, 0, 300, 200), 0);
  for (int row = 0; row < 10; ++row) AddLoggingButton(list.content, std::to_string(row), At(0, 0, 300, 100));
  RunFrames(1);
  // The view reaches from y 100 to -100 and shows rows 0 and 1, so -50 hits row 1, while -150
  // would hit row 2, which is hidden.
  Tap({0, -50});
  Tap({0, -150});
  Drag({0, -50}, {0, 50});
  EXPECT_EQ(list.Offset(), 100);
  Tap({0, -50});
  stage.input.Wheel({0, 0}, -100);
  Tap({0, -50});
  EXPECT_EQ(log, "129");
}

TEST_F(InputTest, SlidersAndTogglesReportOnlyChanges) {
  auto& slider = root.AddChild<Slider>("slider", At(0, 0, 434, 44));
  slider.SetRange(100, 500, true);
  slider.changed.Connect(root, [&](float value) { log += fmt::format("{} ", value); });
  // The drag starts in the middle, at 300, and goes beyond the right end, where the value is held
  // at 500. Setting 900 gives 500 again, so nothing is reported.
  Drag({0, 0}, {600, 0});
  slider.SetValue(900);
  auto& toggle = root.AddChild<Toggle>("toggle", At({0, 200}, Toggle::kSize), true);
  toggle.changed.Connect(root, [&](bool on) { log += on ? "on" : "off"; });
  toggle.SetOn(true);
  Tap({0, 200});
  EXPECT_EQ(log, "300 500 off");
}

TEST_F(InputTest, OnlyTheFocusedFieldTakesTextAndItEditsByCharacters) {
  auto& name = root.AddChild<TextInput>("name", At(0, 0, 300, 50));
  auto& password = root.AddChild<TextInput>("password", At(0, 100, 300, 50));
  name.SetLimit(4);
  password.SetSecret(true);
  Tap({0, 0});
  // The line break is left out and the limit counts characters, so aকলম is kept and the backspace
  // takes the ম.
  stage.input.TypeText("a\nকলমদান");
  stage.input.PressKey(Key::kBackspace);
  RunFrames(1);
  password.Focus();
  stage.input.TypeText("pw");
  stage.input.TypeText("\xff");
  RunFrames(1);
  EXPECT_EQ(name.Text(), "aকল");
  EXPECT_EQ(password.Text(), "pw");
  EXPECT_EQ(password.ShownText(), "••");
}

}  // namespace
}  // namespace orlimar

/*
 * Checks the order in which components hear that they are created, enabled, started, updated,
 * disabled and destroyed, and how scenes come and go. Recorders write each notice into a common
 * log, which the tests compare as text. Hooks attached to a notice let a test hide, destroy or
 * throw from inside it.
 */
#include <gmock/gmock.h>

#include "support/stage_fixture.hpp"

namespace orlimar {
namespace {

using ::testing::ElementsAre;
using LifeCycleTest = StageTest;

// Writes each notice into the log, and then runs what the test has attached to it.
class Recorder : public Singleton<Recorder> {
 public:
  using Hooks = std::map<std::string, std::function<void(Recorder&)>>;
  Recorder(Node& node, std::string& log, std::string id, Hooks hooks = {})
      : Singleton(node), log(log), id(std::move(id)), hooks(std::move(hooks)) {}

 private:
  void Note(const std::string& what) {
    log += id + "." + what + " ";
    // The note is written before the hook runs, so it is in the log even if the hook throws or
    // destroys the recorder.
    if (hooks.contains(what)) hooks.at(what)(*this);
  }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnQuit() override { Note("quit"); }
  void OnDestroy() override { Note("destroy"); }

  std::string& log;
  std::string id;
  Hooks hooks;
};

TEST_F(LifeCycleTest, AllAreCreatedBeforeAnyStartsAndOneHiddenMeanwhileStartsWhenShown) {
  Node& scene = stage.scenes.LoadNow("table", [&](Node& table) {
    // The hook finds b although b is added after a, so creation notices wait until the whole scene
    // has been built.
    const Recorder::Hooks hideB{{"create", [](Recorder& self) { self.node.Find("b")->SetActive(false); }}};
    table.AddComponent<Recorder>(log, "a", hideB);
    table.AddChild("b").AddComponent<Recorder>(log, "b");
    table.AddComponent<Recorder>(log, "c");
  });
  EXPECT_EQ(std::exchange(log, ""), "a.create a.enable b.create c.create c.enable a.start c.start ");

  // b was created while hidden, so showing it brings enable at once and start in the next frame,
  // ahead of the updates.
  scene.Find("b")->SetActive(true);
  RunFrames(1);
  EXPECT_EQ(log, "b.enable b.start a.update b.update c.update ");
}

TEST_F(LifeCycleTest, OneThatRemovesItselfAtStartHearsNothingMoreAndFreesItsInstance) {
  root.AddComponent<Recorder>(log, "a", Recorder::Hooks{{"start", [](Recorder& self) { self.Destroy(); }}});
  EXPECT_EQ(log, "a.create a.enable ");
  EXPECT_TRUE(Recorder::Instance());
  RunFrames(2);
  stage.SetPaused(true);
  EXPECT_EQ(log, "a.create a.enable a.start a.disable a.destroy ");
  EXPECT_FALSE(Recorder::Instance());
}

TEST_F(LifeCycleTest, ANodeMayBeDestroyedFromInsideItsOwnDestruction) {
  const Handle<Node> outer = root.AddChild("outer");
  Node& inner = outer->AddChild("inner");
  outer->AddComponent<Recorder>(log, "a");
  // The hook destroys the parent while its child is going. Each notice must still come once, with
  // the parent's after the child's.
  inner.AddComponent<Recorder>(log, "b", Recorder::Hooks{{"destroy", [&](Recorder&) { outer->Destroy(); }}});
  log.clear();
  inner.Destroy();
  RunFrames(2);
  EXPECT_EQ(log, "b.disable b.destroy a.disable a.destroy ");
  EXPECT_FALSE(outer);
  EXPECT_EQ(root.ChildCount(), 0);
}

TEST_F(LifeCycleTest, AnExceptionIsCountedAndTheOthersStillRun) {
  root.AddComponent<Recorder>(log, "a", Recorder::Hooks{{"update", [](Recorder&) { throw std::runtime_error("no"); }}});
  root.AddComponent<Recorder>(log, "b");
  RunFrames(1);
  EXPECT_THAT(log, ::testing::EndsWith("a.update b.update "));
  expectedFaults = 1;
}

TEST_F(LifeCycleTest, ScenesComeAndGoInOrderAndTablesEndBeforeServices) {
  stage.scenes.Kept().AddComponent<Recorder>(log, "kept");
  stage.scenes.Register("utility", [&](Node& scene) { scene.AddComponent<Recorder>(log, "service"); });
  stage.scenes.Register("table", [&](Node& scene) { scene.AddComponent<Recorder>(log, "table"); });
  stage.scenes.Load("utility", LoadMode::kSingle);
  // No scene is registered under this name, so the active one stays although the mode is kSingle.
  stage.scenes.Load("nowhere", LoadMode::kSingle);
  const SceneOperation last = stage.scenes.Load("table", LoadMode::kAdditive);
  RunFrames(2);
  // The requests are worked off over several frames, and the last is done in the third.
  EXPECT_FALSE(last.IsDone());
  RunFrames(1);
  EXPECT_EQ(last.Progress(), 1);
  EXPECT_EQ(stage.scenes.Active().Name(), "utility");

  const Handle<Node> firstTable = stage.scenes.Find("table");
  stage.scenes.Reload("table");
  RunFrames(2);
  EXPECT_FALSE(firstTable);
  EXPECT_THAT(stage.scenes.LoadedNames(), ElementsAre("utility", "table"));

  log.clear();
  stage.Quit();
  // All hear quit before the first is destroyed. Then the table goes before the service that was
  // loaded earlier, and the kept components go last.
  EXPECT_EQ(log,
            "kept.quit service.quit table.quit table.disable table.destroy service.disable service.destroy "
            "kept.disable kept.destroy ");
}

TEST_F(LifeCycleTest, ReparentingKeepsThePlaceAndAnchorsFollowTheWindow) {
  Node& turned = root.AddChild("turned", At(100, 50));
  turned.SetRotation(90);
  turned.SetScale(2);
  Node& card = root.AddChild("card", At(144, -72));
  card.SetParent(turned);
  // World units are canvas units divided by 72: 144 / 72 = 2 and -72 / 72 = -1. The place stays,
  // while the local rotation and scale undo the parent's 90 degrees and factor 2.
  EXPECT_LT(Distance(card.WorldPosition(), {2, -1}), 1e-4);
  EXPECT_EQ(card.Rotation(), -90);
  EXPECT_EQ(card.Scale(), Vec2(0.5f));
  EXPECT_THROW(turned.SetParent(card), std::logic_error);

  Node& corner = root.AddChild("corner", At(40, -40).From(anchor::kTopLeft));
  stage.FitViewTo({1024, 768});
  // For this window the top left corner lies at (-640, 480), and 40 to the right and 40 down give
  // (-600, 440).
  EXPECT_EQ(corner.CanvasPosition(), Vec2(-600, 440));
}

}  // namespace
}  // namespace orlimar

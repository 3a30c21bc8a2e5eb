/*
 * Checks tweens, sequences and the animator by running the stage for set times and comparing node
 * properties with values worked out from durations and easing. Completion, update and sequence
 * callbacks add letters to the fixture's log, which shows both whether they fired and in what
 * order. Most effects act on one shared card node, a child of the fixture's root.
 */
#include "engine/animator.hpp"
#include "engine/tween/tweens.hpp"
#include "support/stage_fixture.hpp"

namespace orlimar {
namespace {

class TweenTest : public StageTest {
 protected:
  Tween::Callback Note(char letter) {
    return [this, letter] { log += letter; };
  }
  // The base fixture is constructed before this member, so root already exists here.
  Node& card = root.AddChild("card");
};

TEST_F(TweenTest, StartsAfterItsDelayFromWhereTheNodeIsThen) {
  const Tween move = MoveTo(card, {100, 0}, 1).Delay(0.5f).OnComplete(Note('c'));
  Run(0.4);
  card.SetPosition({60, 0});
  Run(0.6);
  // At 1.0 s the move is 0.5 s past its delay, halfway in time. It started from 60, not 0, and the
  // default easing has covered three quarters of the way: 60 + 0.75 * 40 = 90.
  EXPECT_NEAR(card.Position().x, 90, 0.01);
  EXPECT_NEAR(move.ElapsedFraction(), 0.5, 0.001);
  Run(0.5);
  EXPECT_EQ(card.Position(), Vec2(100, 0));
  EXPECT_EQ(log, "c");
  EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenTest, RivalsAllCompleteInTheOrderMadeAndTheNewerWritesLast) {
  // All three end within the single frame: a 0.02 s move, a move of no length and an empty
  // sequence.
  MoveTo(card, {100, 0}, 0.02f).OnComplete(Note('a'));
  MoveTo(card, {0, 50}, 0).OnComplete(Note('b'));
  Sequence(card).OnComplete(Note('c'));
  RunFrames(1);
  EXPECT_EQ(log, "abc");
  EXPECT_EQ(card.Position(), Vec2(0, 50));
}

TEST_F(TweenTest, EndingItselfOrItsTargetFromACallbackIsHarmless) {
  Tween fade = FadeTo(card, 0, 1).OnComplete(Note('x'));
  // The callback holds its own copy of the handle. The kill comes in an update, before completion,
  // so no x is logged.
  fade.OnUpdate([fade] { fade.Kill(); });
  // This sequence belongs to root, so it outlives the card: it passes over the part whose target
  // is gone and still logs s. The move below belongs to the card and ends with it.
  Sequence(root)
      .Append(ScaleTo(card, 2, 0.1f))
      .AppendCallback([&] { card.Destroy(); })
      .Append(ScaleTo(card, 3, 0.1f))
      .OnComplete(Note('s'));
  MoveTo(card, {1, 1}, 1).OnComplete(Note('x'));
  Run(2);
  EXPECT_EQ(log, "s");
}

TEST_F(TweenTest, ASequencePlacesItsPartsAndCanRunBackwards) {
  // The timeline: the first move takes 0 to 0.2 and the joined fade 0 to 0.4, so a falls at 0.4,
  // after the longer one. The interval lasts to 0.6 and the second move to 0.8. At 0.7 that linear
  // move is halfway from 100 to 300, which gives 200.
  const Tween sequence = Sequence(card)
                             .Append(MoveXTo(card, 100, 0.2f))
                             .Join(FadeTo(card, 0, 0.4f))
                             .AppendCallback(Note('a'))
                             .AppendInterval(0.2f)
                             .Append(MoveXTo(card, 300, 0.2f).Ease(ease::Linear))
                             .InsertCallback(0.1f, Note('i'))
                             .Keep()
                             .OnComplete(Note('c'))
                             .OnRewind(Note('r'));
  Run(0.7);
  EXPECT_NEAR(card.Position().x, 200, 0.01);
  EXPECT_EQ(log, "ia");
  Run(1);
  // Backwards, only the rewind callback is logged; a and i do not fire again.
  sequence.PlayBackwards();
  Run(1);
  EXPECT_EQ(log, "iacr");
  EXPECT_EQ(card.Position().x, 0);
  EXPECT_EQ(card.Opacity(), 1);
}

TEST_F(TweenTest, LoopsRepeatTheirCallbacksAndAYoyoComesHome) {
  Sequence(card).AppendCallback(Note('a')).AppendInterval(0.1f).Loops(3).OnComplete(Note('c'));
  // Each loop of a yoyo reverses the one before, so an even count ends at the starting scale of 1;
  // an odd count would end at 2.
  ScaleTo(card, 2, 0.1f).Loops(4, LoopMode::kYoyo);
  Run(0.1);
  EXPECT_NEAR(card.Scale().x, 2, 0.001);
  Run(1);
  EXPECT_EQ(log, "aaac");
  EXPECT_EQ(card.Scale().x, 1);
}

TEST_F(TweenTest, CanBePausedAndCompletedWithOrWithoutCallbacks) {
  const Tween spin = RotateBy(card, -1080, 1).OnComplete(Note('x')).Pause();
  Run(2);
  EXPECT_EQ(card.Rotation(), 0);
  spin.Complete(false);
  EXPECT_EQ(card.Rotation(), -1080);
  // Complete() works without a frame being run, and a callback inside the sequence fires before
  // the sequence's own.
  Sequence(card).AppendInterval(5).AppendCallback(Note('a')).OnComplete(Note('c')).Complete();
  EXPECT_EQ(log, "ac");
}

TEST_F(TweenTest, PunchesAndShakesEndAtRestAndAPathPassesThroughItsPoints) {
  PunchRotation(card, 12, 0.5f);
  ShakeScale(card, 1, 0.5f);
  // The two legs are equally long, so with linear easing half the time brings the card to the
  // middle point.
  MoveAlong(card, {{100, 100}, {200, 0}}, 1).Ease(ease::Linear);
  Run(0.1);
  EXPECT_NEAR(card.Rotation(), 12, 0.01);
  EXPECT_NE(card.Scale(), Vec2(1));
  Run(0.4);
  EXPECT_LT(Distance(card.Position(), {100, 100}), 0.5);
  Run(0.5);
  EXPECT_EQ(card.Position(), Vec2(200, 0));
  EXPECT_EQ(card.Rotation(), 0);
  EXPECT_EQ(card.Scale(), Vec2(1));
}

TEST_F(TweenTest, ATriggerReplacesTheRunningAnimation) {
  Animator& animator = card.AddComponent<Animator>();
  animator.Define("show", [&] { return FadeTo(card, 1, 1); }).Define("hide", [&] { return FadeTo(card, 0, 0.2f); });
  animator.ended.Connect(root, [&](const std::string& name) { log += name; });
  // Had the replaced animation reported its end, the log would hold both names; had it run on, the
  // opacity would finish at 1.
  animator.SetTrigger("show");
  animator.SetTrigger("hide");
  Run(2);
  EXPECT_EQ(log, "hide");
  EXPECT_EQ(card.Opacity(), 0);
}

}  // namespace
}  // namespace orlimar

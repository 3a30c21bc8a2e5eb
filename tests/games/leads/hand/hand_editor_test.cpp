/*
 * Drives a HandEditor through taps, drags, sorts and undos without a scene, and compares the card
 * row as text after the steps. A drag is three calls in order, PickUp, MoveHeldTo and PutDown, and
 * the undo history and the taps carry over from one step of a test to the next. The last two tests
 * check the plain functions that turn a card count into positions and a dragged position into a
 * place.
 */
#include "games/leads/hand/hand_editor.hpp"

#include <gtest/gtest.h>

#include "games/leads/hand/row_layout.hpp"

namespace orlimar::leads {
namespace {

class HandEditorTest : public testing::Test {
 protected:
  static constexpr const char* kDealt = "2C 9H KD 5S AS 7D 3H JC QS";

  HandEditorTest() { editor.Begin(ParseCards(kDealt)); }

  std::string Row() const { return CardNames(editor.Row()); }
  void Tap(std::initializer_list<int> places) {
    for (int place : places) editor.OnClickCard(place);
  }
  void Drag(int from, int to) {
    editor.PickUp(from);
    editor.MoveHeldTo(to);
    editor.PutDown();
  }

  HandEditor editor;
};

TEST_F(HandEditorTest, GroupsTheThreeNewestTapsInTheirOrderFromTheLeft) {
  // Place 0 is the oldest of four taps, so it drops out and 7, 2 and 4 stay. Tapping 2 again takes
  // it back, which leaves two, too few to group.
  Tap({0, 7, 2, 4});
  EXPECT_FALSE(editor.IsTapped(0));
  Tap({2});
  EXPECT_FALSE(editor.CanGroup());
  editor.Group();
  EXPECT_EQ(Row(), kDealt);

  Tap({2});
  editor.Group();
  EXPECT_EQ(Row(), "KD AS JC 2C 9H 5S 7D 3H QS");
  EXPECT_FALSE(editor.CanGroup());
  editor.Undo();
  EXPECT_EQ(Row(), kDealt);
}

TEST_F(HandEditorTest, UndoesALongDragWholeAndRecordsNoneThatGoesNowhere) {
  editor.PickUp(0);
  editor.MoveHeldTo(3);
  editor.MoveHeldTo(0);
  editor.PutDown();
  EXPECT_FALSE(editor.CanUndo());

  Drag(0, 3);
  EXPECT_EQ(Row(), "9H KD 5S 2C AS 7D 3H JC QS");
  editor.Undo();
  EXPECT_EQ(Row(), kDealt);
}

TEST_F(HandEditorTest, WhateverMovesTheRowEmptiesTheTaps) {
  // The order matters: the sort comes first so that the undo after it has a step to take back.
  const std::vector<std::function<void()>> changes = {[&] { editor.Sort(); }, [&] { editor.Undo(); },
                                                      [&] { editor.ApplyBestCombo(kNineCard); }, [&] { Drag(5, 6); }};
  for (const auto& change : changes) {
    Tap({1, 2, 3});
    ASSERT_TRUE(editor.CanGroup());
    change();
    EXPECT_FALSE(editor.IsTapped(1) || editor.CanGroup());
  }
}

TEST_F(HandEditorTest, SortsTakeTurnsAndARunOfThemKeepsTwoUndoSteps) {
  Drag(0, 1);
  const std::string dragged = Row();
  editor.Sort();
  EXPECT_EQ(Row(), "AS KD QS JC 9H 7D 5S 3H 2C");
  // With the sort above this makes five, ending by rank. The first undo returns to the fourth, by
  // color, and the second skips the rest of the run to the dragged row.
  for (int more = 0; more < 4; ++more) editor.Sort();

  editor.Undo();
  EXPECT_EQ(Row(), "AS QS 5S 9H 3H KD 7D JC 2C");
  EXPECT_EQ(editor.NextSort(), SortType::BY_RANK);
  editor.Undo();
  EXPECT_EQ(Row(), dragged);
  editor.Undo();
  EXPECT_EQ(Row(), kDealt);
  EXPECT_FALSE(editor.CanUndo());
}

TEST_F(HandEditorTest, ANewHandKeepsOnlyTheTurnOfTheSorts) {
  editor.Sort();
  Tap({0, 1, 2});
  editor.Begin(ParseCards(kDealt));
  EXPECT_FALSE(editor.CanUndo() || editor.CanGroup());
  EXPECT_EQ(editor.NextSort(), SortType::BY_COLOR);
}

TEST(RowLayoutTest, KeepsGroupsApartAndTheLastFourTogether) {
  using Row = std::vector<float>;
  // Neighbours lie 70 apart and a new group adds 70 more: 12 steps and 3 gaps make 1050, so the
  // centred row runs from -525 to 525.
  EXPECT_EQ(RowPositions(13, 70, 70), Row({-525, -455, -385, -245, -175, -105, 35, 105, 175, 315, 385, 455, 525}));
  EXPECT_EQ(RowPositions(9, 70, 70), Row({-350, -280, -210, -70, 0, 70, 210, 280, 350}));
  EXPECT_EQ(RowPositions(4, 70, 70), Row({-105, -35, 35, 105}));
  EXPECT_EQ(RowPositions(0, 70, 70), Row());
}

TEST(RowLayoutTest, ADraggedCardTakesEveryPlaceThatItHasPassed) {
  const auto row = RowPositions(9, 70, 70);
  EXPECT_EQ(PlaceForDrag(row, 4, 69), 4);
  // Place 4 is at 0, with 5 at 70 and 6 at 210. At 211 both are passed, while 69 above passes
  // neither.
  EXPECT_EQ(PlaceForDrag(row, 4, 211), 6);
  EXPECT_EQ(PlaceForDrag(row, 4, -900), 0);
  EXPECT_EQ(PlaceForDrag(row, 4, 900), 8);
}

}  // namespace
}  // namespace orlimar::leads

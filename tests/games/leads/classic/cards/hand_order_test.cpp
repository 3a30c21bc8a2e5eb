/*
 * Checks how a row of cards remembers its changes, using small hands whose rows can be followed by
 * eye. UndoAll unwinds a copy of the order, so a test can read the whole history and then carry on
 * with the original.
 */
#include "games/leads/classic/cards/hand_order.hpp"

#include <gtest/gtest.h>

namespace orlimar::leads {
namespace {

// The row after each undo, until nothing is left to undo.
std::vector<std::string> UndoAll(HandOrder order) {
  std::vector<std::string> rows;
  while (order.LastChange()) {
    order.Undo();
    rows.push_back(CardNames(order.Row()));
  }
  return rows;
}

TEST(HandOrder, TheMovesOfOneCardInARowUndoAsOne) {
  HandOrder order(ParseCards("2C 3C 4C 5C"));
  // The first index names the moved card. 2C moves twice, giving 3C 4C 2C 5C, and that counts as
  // one step; then 3C moves, which is another.
  order.SwapCardGO(0, 1);
  order.SwapCardGO(1, 2);
  order.SwapCardGO(0, 1);
  EXPECT_EQ(UndoAll(order), (std::vector<std::string>{"3C 4C 2C 5C", "2C 3C 4C 5C"}));

  order.Undo();
  // The undone move of 3C must not linger: this swap is a new step beside 2C's, which makes two.
  order.SwapCardGO(0, 1);
  EXPECT_EQ(UndoAll(order).size(), 2U);
}

TEST(HandOrder, AThirdSortTakesThePlaceOfTheSecondAndDragsBetweenThemStay) {
  HandOrder order(ParseCards("2C 3C 4C"));
  const auto sort = [&](const char* result) {
    // Saved before the row is replaced, since this is the row an undo returns to.
    order.SavingsRecentCardPositions();
    order.Replace(ParseCards(result));
  };
  sort("4C 3C 2C");
  sort("3C 4C 2C");
  order.SwapCardGO(2, 1);
  sort("4C 2C 3C");
  // The row after the first sort, 4C 3C 2C, is missing: undo goes from the second sort's row
  // straight to the start.
  EXPECT_EQ(UndoAll(order), (std::vector<std::string>{"3C 2C 4C", "3C 4C 2C", "2C 3C 4C"}));
}

TEST(HandOrder, TheLastThreeTapsGoToTheFrontHighestFirst) {
  HandOrder order(ParseCards("7C 2D 3D 4D 5D 9H 6D AS"));
  // The fourth card, 4D, pushes out 2D, and its second tap takes 4D back. That leaves 9H and 7C,
  // one short of a group, until AS is tapped.
  for (Card card : ParseCards("2D 9H 7C 4D 4D")) order.Tap(card);
  EXPECT_FALSE(order.CanGroup());
  order.Tap(*ParseCard("AS"));
  order.Group();
  EXPECT_EQ(CardNames(order.Row()), "AS 9H 7C 2D 3D 4D 5D 6D");
  EXPECT_FALSE(order.CanGroup() || order.WantsRegrouping());
  EXPECT_EQ(UndoAll(order).back(), "7C 2D 3D 4D 5D 9H 6D AS");
}

}  // namespace
}  // namespace orlimar::leads

/*
 * Builds the two kinds of heading for a score sheet, both spaced by ScoreColumnX so that they line
 * up with the rows of scores below.
 */
#include "kit/scores/score_header.hpp"

#include "services/language/caption.hpp"

namespace orlimar {

// Returns the group and not the labels, so a caller can hide or show the whole row at once.
Node& AddSeatLabels(Node& panel, float y) {
  const std::array<Caption, kScoreColumns> titles{
      {{"You", "আপনি"}, {"Top", "উপরে"}, {"Left", "বামে"}, {"Right", "ডানে"}}};
  Node& holder = AddGroup(panel, "seat_labels", At(0, y));
  for (int column = 0; column < kScoreColumns; ++column) {
    AddLabel(holder, "seat_label", At(ScoreColumnX(column), 0, kScoreColumnWidth, 40), theme::kHeading, titles[column]);
  }
  return holder;
}

SeatPictures AddSeatPictures(Node& panel, float y) {
  // The holder is a reference and has to be bound here; the seat pointers start null until the
  // loop fills them.
  SeatPictures row{AddGroup(panel, "seat_pictures", At(0, y)), {}};
  for (int column = 0; column < kScoreColumns; ++column) {
    row.seats[column] = &AddAvatarUI(AddGroup(row.holder, "column", At(ScoreColumnX(column), 0)));
  }
  return row;
}

}  // namespace orlimar

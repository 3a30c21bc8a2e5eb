/*
 * Lays out one line of a final board and fills it from a seat. The place is fixed when the row is
 * built, since it decides both the row's height in the list and its medal or number; Show can then
 * be called again with another seat, points or owner.
 */
#include "games/leads/hand/ranking_row.hpp"

#include "services/language/caption.hpp"

namespace orlimar::leads {
namespace {

constexpr int kMedalCount = 3;
constexpr float kPictureSide = 50;

Node& AddRank(Node& row, int place) {
  const Placement where = At(40, 0, 52, 52).From(anchor::kLeft);
  // Place 3 still gets the picture "medals/3", while place 4 gets a label reading "4". Callers see
  // only a Node, as the two kinds of widget differ.
  if (place <= kMedalCount) return AddImage(row, "rank", where, "medals/" + std::to_string(place));
  return LocalDigits(AddLabel(row, "rank", where, theme::kHeading.Colored(theme::kMuted), std::to_string(place)));
}

}  // namespace

RankingRow& AddRankingRow(Node& parent, int place, Vec2 top, float width) {
  // Place 3 is centred 2 * 70 = 140 below `top`. Rows 62 high at a pitch of 70 leave gaps of 8.
  const Vec2 drop{0, RankingRow::kPitch * static_cast<float>(place - 1)};
  return parent.AddChild<RankingRow>("row_" + std::to_string(place), At(top - drop, {width, RankingRow::kHeight}),
                                     place);
}

// The name stretches with the row, less 266 for the widgets on both sides: a row 520 wide gives it
// 254.
RankingRow::RankingRow(Node& parent, std::string name, int place)
    : Plate(parent, std::move(name), theme::kRow),
      rank(AddRank(*this, place)),
      playerImage(AddImage(*this, "row_picture", At(104, 0, kPictureSide, kPictureSide).From(anchor::kLeft))),
      playerName(AddLabel(*this, "row_name", {.position = {13, 0}, .size = {-266, 36}, .stretch = {1, 0}},
                          theme::kStrong.Sized(24).Left())),
      score(AddLabel(*this, "row_score", At(-68, 0, 92, 40).From(anchor::kRight), theme::kAmount.Sized(28).Right())) {
  playerImage.SetFit(Fit::kCover).SetCornerRadius(kRound);
  LocalDigits(score);
}

// Sets both text colours again, so a different colour from ChangeTextColor has to come after this
// call.
void RankingRow::Show(const SeatView& seat, int points, bool isOwn) {
  playerImage.SetSprite(seat.picture.GetSprite());
  playerName.SetText(seat.nameText.Text());
  score.SetText(std::to_string(points));
  SetStyle(isOwn ? theme::kChosenRow : theme::kRow);
  ChangeTextColor(isOwn ? kWhite : theme::kMuted);
}

void RankingRow::ChangeTextColor(Color color) {
  playerName.SetColor(color);
  score.SetColor(color);
}

}  // namespace orlimar::leads

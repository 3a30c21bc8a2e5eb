/*
 * Fills one row of the closing scoreboard with what a seat ended with. The constructor lays out
 * the fields and the rank; ShowScore then fills them, moves the seat's card views into the row and
 * makes it visible. Cards and labels share the positions that PlaceCards works out from the seat's
 * groups, so the seat's last check must belong to those same groups.
 */
#include "games/rummy/final_score_board.hpp"

#include "services/language/caption.hpp"

namespace orlimar::rummy {
namespace {

constexpr int kMedalCount = 3;
constexpr float kCardZoom = 0.6f;
constexpr float kLabelZoom = 0.55f;
constexpr float kLabelTextSize = 26;
constexpr float kLabelY = -35;
// A label shifts itself for an even group by what suits the hand's wider pitch.
constexpr float kEvenLabelShift = FromWorld(0.2f);

constexpr Placement FromLeft(float x, float width, float height) { return At(x, 0, width, height).From(anchor::kLeft); }

}  // namespace

IndianRummyFinalScoreBoard::IndianRummyFinalScoreBoard(Node& parent, std::string name, int place)
    : Plate(parent, std::move(name), theme::kRow),
      playerPic(AddImage(*this, "row_picture", FromLeft(102, 64, 64))),
      playerName(AddLabel(*this, "row_name", FromLeft(210, 130, 36), theme::kStrong.Sized(22).Left())),
      playerScore(AddLabel(*this, "row_score", At(-48, 0, 76, 44).From(anchor::kRight), theme::kAmount.Sized(32))),
      cards(AddGroup(*this, "row_cards", At(66, 0))) {
  playerPic.SetFit(Fit::kCover).SetCornerRadius(kRound);
  LocalDigits(playerScore);
  const std::string number = std::to_string(place);
  // Places 1 to 3 get a picture, so 2 loads "medals/2", while 4 is written as a number.
  if (place <= kMedalCount) {
    AddImage(*this, "rank", FromLeft(36, 52, 52), "medals/" + number);
  } else {
    LocalDigits(AddLabel(*this, "rank", FromLeft(36, 52, 52), theme::kHeading.Colored(theme::kMuted), number));
  }
}

// Meant for one call per row: another would add a second set of combo labels.
void IndianRummyFinalScoreBoard::ShowScore(const IndianRummyPlayer& player) {
  SetStyle(player.playerIndex == kOwnSeat ? theme::kChosenRow : theme::kRow);
  playerPic.SetSprite(player.ProfilePic());
  playerName.SetText(player.PlayerName());
  playerScore.SetText(std::to_string(player.Score()));
  ScoreBoardCardPosition(player);
  SetActive(true);
}

void IndianRummyFinalScoreBoard::ScoreBoardCardPosition(const IndianRummyPlayer& player) {
  const Groups& groups = player.AllCards();
  const CardPlaces places = PlaceCards(groups, kScoreboardRow);
  for (std::size_t group = 0; group < groups.size(); ++group) {
    const int count = static_cast<int>(groups[group].size());
    for (int i = 0; i < count; ++i) {
      CardView& card = player.piles.ViewOf(groups[group][i]);
      card.SetParent(cards, false);
      card.CardHide(false, false);
      card.ShowCard(true);
      card.SettleAt({places[group][i], 0});
      card.SetScale(kCardZoom);
    }
    auto& label = cards.AddChild<IndianRummyComboUI>("combo", At(0, kLabelY), kLabelTextSize);
    label.SetScale(kLabelZoom);
    // The index picks the middle card, or the right one of the middle two: 3 / 2 = 1 for three
    // cards, 4 / 2 = 2 for four. The extra shift applies to even counts alone. `at` needs a combo
    // type for this group, which comes from the seat's last check.
    label.ShowCombo(places[group][count / 2] + (count % 2 == 0 ? kEvenLabelShift : 0), count,
                    player.ComboTypes().at(group));
  }
}

}  // namespace orlimar::rummy

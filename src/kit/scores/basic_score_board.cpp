/*
 * Collects the scores of a match row by row in a scrolling list, above a fixed row of totals. Rows
 * and totals are written while the dialog may still be hidden; ScoreBtnCallback then sets the
 * button's action and opens it. The column heads are plain seat labels until SetPlayerAvatars
 * swaps them for pictures.
 */
#include "kit/scores/basic_score_board.hpp"

#include <limits>

#include "services/language/caption.hpp"

namespace orlimar {
namespace {

// Has to match the order in which AddSeatPictures fills its seats.
enum Column { kClient, kTop, kLeft, kRight };

constexpr Vec2 kPanelSize{720, 620};
// Five rows of 44 with four gaps of 6 between them fill the 244 exactly; more have to scroll.
constexpr Vec2 kListSize{664, 244};
constexpr float kRowGap = 6;

}  // namespace

BasicScoreBoard::BasicScoreBoard(Node& node)
    : Component(node),
      dialog(AddDialog(node, "score_board", kPanelSize)),
      ScorerTextzHolder(AddSeatLabels(dialog.panel, 150)),
      ScorerAvatars(AddSeatPictures(dialog.panel, 178)),
      list(dialog.panel.AddChild<ScrollList>("score_rows", At({0, -22}, kListSize), kRowGap)),
      TotalScores(dialog.panel.AddChild<BasicScoreHandler>("total_scores", At({0, -178}, BasicScoreHandler::kSize),
                                                           theme::kChosenRow, theme::kAmount.Sized(26))),
      ScoreBtn(AddButton(dialog.panel, "score_continue", At(0, -254, 230, 58), theme::kPrimary, &LangKeys::NEXTHAND)) {
  SetCaption(dialog.AddTitle(), &LangKeys::SCOREBOARD);
  ScorerAvatars.holder.SetActive(false);
}

void BasicScoreBoard::SetScoreinUI(std::string client, std::string top, std::string left, std::string right) {
  list.content
      .AddChild<BasicScoreHandler>("score_row", At({0, 0}, BasicScoreHandler::kSize), theme::kRow, theme::kStrong)
      .SetScores(std::move(client), std::move(top), std::move(left), std::move(right));
  // A target past any possible end means the bottom, however many rows there are.
  list.ScrollTo(std::numeric_limits<float>::max());
}

void BasicScoreBoard::SetTotalScores(std::string client, std::string top, std::string left, std::string right) {
  TotalScores.SetScores(std::move(client), std::move(top), std::move(left), std::move(right));
}

// Scrolls back to the top after SetScoreinUI has left the list at its bottom, so add the rows
// first. Nothing here closes the dialog on a click; that is up to `callback`.
void BasicScoreBoard::ScoreBtnCallback(std::function<void()> callback) {
  ScoreBtn.clicked.Rebind(*this, std::move(callback));
  list.ScrollTo(0);
  dialog.Open();
}

// The arguments run client, right, top, left, but the columns run client, top, left, right. They
// share a type, so a swapped pair still compiles. Without a client picture that seat keeps the one
// it has.
void BasicScoreBoard::SetPlayerAvatars(const Image* client, const Image& right, const Image& top, const Image& left) {
  ScorerTextzHolder.SetActive(false);
  ScorerAvatars.holder.SetActive(true);
  const auto& seats = ScorerAvatars.seats;
  if (client) seats[kClient]->AvatarImage.SetSprite(client->GetSprite());
  seats[kTop]->AvatarImage.SetSprite(top.GetSprite());
  seats[kLeft]->AvatarImage.SetSprite(left.GetSprite());
  seats[kRight]->AvatarImage.SetSprite(right.GetSprite());
}

// Writes into the picture row without showing it, so the names appear only once SetPlayerAvatars
// has been called.
void BasicScoreBoard::SetPlayerNames(const Label* client, const Label& right, const Label& top, const Label& left) {
  const auto& seats = ScorerAvatars.seats;
  seats[kClient]->SetName(client ? client->Text() : "You");
  seats[kTop]->SetName(top.Text());
  seats[kLeft]->SetName(left.Text());
  seats[kRight]->SetName(right.Text());
}

}  // namespace orlimar

/*
 * Gives a seat a score box of its own and switches its parts on and off. Apart from that box and
 * its text, the widgets are references into the SeatView, so a change through either class shows
 * in both.
 */
#include "kit/seats/avatar_ui.hpp"

namespace orlimar {

AvatarUI::AvatarUI(Node& node, SeatView& seat)
    : Component(node),
      seat(seat),
      AvatarImage(seat.picture),
      BorderImage(seat.frame),
      AvatarName(seat.nameText),
      scoreBox(Hidden(AddPlate(seat, "score_box", At(0, 0, 84, 28), theme::kPill))),
      ScoreText(AddLabel(scoreBox, "seat_score", At(0, 0, 72, 28), theme::kAmount.Sized(18))) {
  // Set here because TopDownPosition is declared after scoreBox and has no value yet while the box
  // is being built.
  scoreBox.SetPosition(TopDownPosition);
}

// The test for an empty name has to come before the move.
void AvatarUI::SetName(std::string name) {
  seat.plate.SetActive(!name.empty());
  AvatarName.SetText(std::move(name));
}

// NONE also shows the box, but leaves it where it is.
void AvatarUI::SetScoreboxView(ProfileViewOptions option) {
  scoreBox.SetActive(true);
  if (option == ProfileViewOptions::TOP_DOWN) scoreBox.SetPosition(TopDownPosition);
  if (option == ProfileViewOptions::SIDE_BY_SIDE) scoreBox.SetPosition(SidePanelPosition);
}

void AvatarUI::SetProfilePicShown(bool shown) {
  AvatarImage.SetActive(shown);
  BorderImage.SetActive(shown);
}

AvatarUI& AddAvatarUI(Node& parent) {
  SeatView& seat = AddSeat(parent, "seat", {0, 0});
  // The score goes into the box, so the plate needs no second line.
  seat.ShowAmountLine(false);
  return seat.AddComponent<AvatarUI>(seat);
}

}  // namespace orlimar

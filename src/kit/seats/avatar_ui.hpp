#pragma once

#include "kit/seats/seat_view.hpp"

namespace orlimar {

// Where a seat's score box sits: left alone, beside the picture or under it.
enum class ProfileViewOptions { NONE, SIDE_BY_SIDE, TOP_DOWN };

// A seat whose score has a box of its own, apart from the name plate.
class AvatarUI : public Component {
 public:
  AvatarUI(Node& node, SeatView& seat);

  Image& GetProfilePicImage() const { return AvatarImage; }
  Label& GetAvatarText() const { return AvatarName; }
  Label& GetScoreText() const { return ScoreText; }

  void ShowProfilePic() { SetProfilePicShown(true); }
  void HideProfilePic() { SetProfilePicShown(false); }
  // A seat without a name has no name plate.
  void SetName(std::string name);
  void SetScoreboxView(ProfileViewOptions option);
  void HideScorePanel() { scoreBox.SetActive(false); }

  SeatView& seat;
  Image& AvatarImage;
  Image& BorderImage;
  Label& AvatarName;
  // Hidden at first.
  Node& scoreBox;
  Label& ScoreText;
  Vec2 SidePanelPosition{94, -6};
  Vec2 TopDownPosition{0, -84};
  int avatarIndex = 0;

 private:
  void SetProfilePicShown(bool shown);
};

// A new seat at the centre of `parent`, with a name plate of one line.
AvatarUI& AddAvatarUI(Node& parent);

}  // namespace orlimar

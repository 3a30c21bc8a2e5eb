#pragma once

#include "services/language/caption.hpp"

// What the lobby's account panels are built from.
namespace orlimar {

struct Portrait {
  Image& picture;
  Image& frame;
};

// A round picture with the default avatar in it.
Image& AddFace(Node& parent, std::string name, Vec2 position, float side);
// A face inside a frame that is `side` across.
Portrait AddPortrait(Node& parent, Vec2 position, float side);

Button& AddTab(Node& parent, std::string name, const Placement& where, Caption caption);
void ShowChosenTab(Button& chosen, Button& other);

// Stands in the middle of a list that has no rows, and says why.
class EmptyNote : public Node {
 public:
  EmptyNote(Node& parent, std::string name);

  void Say(Sprite picture, Caption why);
  void SayWaiting(Caption what);
  void SayOffline();

 private:
  Image& icon;
  Label& text;
  Tween spinning;
};

// The slow way in and out of the profile and the leaderboard. A dialog that is leaving takes no input.
void FadeDialogIn(Dialog& dialog);
void FadeDialogOut(Dialog& dialog);

}  // namespace orlimar

#pragma once

#include "engine/ui/widgets.hpp"
#include "services/language/caption.hpp"

namespace orlimar {

// What the three kinds of matchmaking have around them.
struct ScreenFrame {
  Node& content;
  Button& back;
  Label& title;
};

ScreenFrame BuildScreenFrame(Node& root);

// A turning ring, for whatever is being waited for.
Image& AddSpinner(Node& parent, const Placement& where);

// A message that drops in from above the screen.
class NoticePanel : public Dialog {
 public:
  NoticePanel(Node& parent, std::string name, Sprite icon, Caption heading, Caption message);

  void ShowPanel();
  void HidePanel();

 private:
  Tween slide;
};

}  // namespace orlimar

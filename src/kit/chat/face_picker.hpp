#pragma once

#include "engine/ui/widgets.hpp"

namespace orlimar {

// A pop-up of faces to choose from. It starts hidden.
class FacePicker : public Component {
 public:
  // From one face's centre to the next.
  static constexpr float kFaceStep = 68;

  // `panel` is the pop-up itself.
  explicit FacePicker(Node& panel);

  // For the table's emoji button: hides the panel if it is shown.
  void ShowPanel();
  void HidePanel();
  bool IsShown() const { return isShown; }

  Signal<bool> shownChanged;

 protected:
  Button& AddFace(std::string name, std::string face, Vec2 place);

 private:
  bool isShown = false;
};

class TableMenu;

// Like any other panel at a table, the picker closes on a tap beside it, which a clear blocker beside it takes, and on
// the back key of `menu`, if there is one.
void CloseBesideAndOnBack(FacePicker& picker, TableMenu* menu);

}  // namespace orlimar

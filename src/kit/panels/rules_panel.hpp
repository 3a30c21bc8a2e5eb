#pragma once

#include <vector>

#include "engine/ui/scroll_list.hpp"
#include "services/language/caption.hpp"

namespace orlimar {

struct RulesSection {
  Caption heading;
  Caption text;
};
using RulesPage = std::vector<RulesSection>;

// How a game is played, in a dialog that scrolls.
class RulesPanel : public Component {
 public:
  static Caption Title() { return {"How to Play", "খেলার নিয়ম"}; }

  // Builds its hidden dialog under `node`, which has to cover the screen.
  RulesPanel(Node& node, RulesPage page);

  void ShowPanel();
  void HidePanel() { dialog.Close(); }
  // Hides it at once.
  void HandleEvent() { dialog.SetActive(false); }
  bool IsOpen() const { return dialog.IsOpen(); }

 private:
  RulesPage page;
  Dialog& dialog;
  ScrollList& list;
};

}  // namespace orlimar

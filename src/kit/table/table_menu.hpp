#pragma once

#include <functional>
#include <vector>

#include "kit/panels/rules_panel.hpp"
#include "kit/panels/settings_panel.hpp"
#include "kit/panels/sliding_question.hpp"
#include "kit/table/corner_buttons.hpp"

namespace orlimar {

struct TableMenuOptions {
  // Shown from the settings panel. Without any there is no button for them.
  RulesPage rules;
  // What the back button and the back key do in place of the standard question.
  std::function<void()> onBack;
  // A classic table has ConfirmationPanel and BasicSettingsPanel; any other MpConfirmationPanel and MpSettingsPanel.
  bool classic = false;
  // In a room the others play on while the player is asked whether to leave.
  bool othersPlayOn = false;
};

// A table's back and settings buttons, the panels behind them, and the back key.
class TableMenu : public Singleton<TableMenu> {
 public:
  TableMenu(Node& root, TableMenuOptions options);

  // The back key first closes whatever is open. `close` closes a panel of the table's own, or returns false if that
  // is not open.
  void CloseOnBack(std::function<bool()> close) { closers.push_back(std::move(close)); }

  // At a table of computer players no next match begins while the player is asked whether to leave, nor once the
  // answer is yes: so none is charged for or dealt under the question. In a room the others play on.
  bool HoldsNextMatch() const;

  CornerButtons& corners;
  SettingsPanel& settings;
  RulesPanel& rules;

 private:
  void OnBackKey();
  bool CloseTopPanel();

  SlidingQuestion& leaveQuestion;
  const bool classic;
  const bool othersPlayOn;
  std::function<void()> onBack;
  std::vector<std::function<bool()>> closers;
};

// Whether the countdowns to a next match stand still now (TableMenu::HoldsNextMatch). False at a scene without a menu.
bool IsNextMatchHeld();
// Waits `seconds` of such a countdown: the time in which it is held does not count.
Routine CountdownSeconds(double seconds);

// Add it after the table's own nodes, so that its buttons lie above them.
inline TableMenu& AddTableMenu(Node& root, TableMenuOptions options = {}) {
  return root.AddComponent<TableMenu>(std::move(options));
}

}  // namespace orlimar

#pragma once

#include <functional>
#include <vector>

#include "kit/panels/rules_panel.hpp"
#include "kit/panels/settings_panel.hpp"
#include "kit/table/corner_buttons.hpp"

namespace orlimar {

struct TableMenuOptions {
  // Shown from the settings panel. Without any there is no button for them.
  RulesPage rules;
  // What the back button and the back key do in place of the standard question.
  std::function<void()> onBack;
  // A classic table has ConfirmationPanel and BasicSettingsPanel; any other MpConfirmationPanel and MpSettingsPanel.
  bool classic = false;
};

// A table's back and settings buttons, the panels behind them, and the back key.
class TableMenu : public Singleton<TableMenu> {
 public:
  TableMenu(Node& root, TableMenuOptions options);

  // The back key first closes whatever is open. `close` closes a panel of the table's own, or returns false if that
  // is not open.
  void CloseOnBack(std::function<bool()> close) { closers.push_back(std::move(close)); }

  CornerButtons& corners;
  SettingsPanel& settings;
  RulesPanel& rules;

 private:
  void OnBackKey();
  bool CloseTopPanel();

  std::function<void()> onBack;
  std::vector<std::function<bool()>> closers;
};

// Add it after the table's own nodes, so that its buttons lie above them.
inline TableMenu& AddTableMenu(Node& root, TableMenuOptions options = {}) {
  return root.AddComponent<TableMenu>(std::move(options));
}

}  // namespace orlimar

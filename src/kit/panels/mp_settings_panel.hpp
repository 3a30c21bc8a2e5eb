#pragma once

#include "kit/panels/settings_panel.hpp"
#include "kit/table/corner_buttons.hpp"

namespace orlimar {

// A table's settings, in a window that slides down. The table's back and settings buttons are locked while it is up.
class MpSettingsPanel : public SettingsPanel {
 public:
  MpSettingsPanel(Node& node, CornerButtons& corners);

  void ShowSettingsPanel() override;
  // Ignored until the window has come to rest.
  void HideSettingsPanel() override;

 private:
  void OnAnim();
  void OffAnim();

  CornerButtons& corners;
  Tween sequence;
  bool canClickBackPanel = false;
};

}  // namespace orlimar

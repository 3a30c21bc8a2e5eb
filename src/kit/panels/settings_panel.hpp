#pragma once

#include "kit/panels/settings_view.hpp"

namespace orlimar {

// What the two settings panels share: the view, with its switches, language arrows and link at work.
class SettingsPanel : public Component {
 public:
  // Builds its hidden dialog under `node`, which has to cover the screen.
  explicit SettingsPanel(Node& node);

  virtual void ShowSettingsPanel() = 0;
  virtual void HideSettingsPanel() = 0;
  // Also while it comes or goes.
  bool IsShown() const { return view.IsActive(); }

  SettingsView& view;

 protected:
  void ReadSwitches();
};

// Makes the button on its node click when it is pressed.
class ButtonSound : public Component {
 public:
  using Component::Component;

 private:
  void Start() override;
};

}  // namespace orlimar

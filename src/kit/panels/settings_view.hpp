#pragma once

#include <vector>

#include "kit/panels/toggle_slider.hpp"
#include "services/language/caption.hpp"

namespace orlimar {

// What both settings panels show: sound, vibration, language, a grid of buttons and the version. It is built hidden.
class SettingsView : public Dialog {
 public:
  SettingsView(Node& parent, std::string name);

  // One more button in the grid of two columns; the panel grows to hold it.
  Button& AddAction(std::string name, Caption caption, Sprite icon, const ButtonStyle& style = theme::kPlain);

  Button& cross;
  ToggleSlider& sound;
  ToggleSlider& vibration;
  Node& languageRow;
  Button& previousLanguage;
  Button& nextLanguage;
  Label& version;

 private:
  std::vector<Button*> actions;
};

}  // namespace orlimar

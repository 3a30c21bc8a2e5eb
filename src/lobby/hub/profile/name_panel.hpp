#pragma once

#include "lobby/hub/profile/profile_view.hpp"

namespace orlimar {

// Asks a guest for a name of their own before they meet other players.
class NamePanel : public Singleton<NamePanel> {
 public:
  NamePanel(Node& node, NameView view);

  void ShowNamePanel();
  void HideNamePanel() { view.dialog.SlideOut(); }
  void OnEnterButtonClick();

 private:
  void Edited(const std::string& text);

  NameView view;
  // What the field opened with, until it is first edited.
  std::string offeredName;
};

}  // namespace orlimar

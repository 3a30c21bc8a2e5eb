#pragma once

#include "engine/ui/widgets.hpp"

namespace orlimar::teen_patti {

// A heading and one button, over the whole table. Its node is the layer that turns transparent.
class TeenPattieConfirmationPanel : public Singleton<TeenPattieConfirmationPanel> {
 public:
  using Action = std::function<void()>;

  explicit TeenPattieConfirmationPanel(Node& node);

  // The button hides the panel, and then runs the action.
  void ShowPanel(Action positiveAction, std::string positiveBtnText, std::string headingText);
  void ShowConfirmationPanel(Action positiveAction, std::string positiveBtnText, std::string headingText) {
    ShowPanel(std::move(positiveAction), std::move(positiveBtnText), std::move(headingText));
  }
  void HideConfirmationPanel() { ShowPanelAnim(false); }
  void HandleEvent() { ContentHolder.SetActive(false); }

  Node& ContentHolder;

 private:
  void ShowPanelAnim(bool isShow);

  Label& HeadingText;
  Button& positiveBtn;
};

}  // namespace orlimar::teen_patti

/*
 * Ties the back key to one button of a dialog through a component on the dialog itself. Each
 * Update finds out whether the dialog is on top and holds a subscription to the back signal only
 * while it is; a press then becomes an ordinary click on the button.
 */
#include "account/back_key.hpp"

#include "engine/stage.hpp"

namespace orlimar {
namespace {

class BackKey : public Component {
 public:
  BackKey(Node& node, Dialog& dialog, Button& button) : Component(node), dialog(dialog), button(button) {}

 private:
  // Decided ahead of the press, or one press would also close whatever it has just uncovered.
  void Update() override { IsTopmost() ? Listen() : listener.reset(); }
  void OnEnable() override { Listen(); }
  void OnDisable() override { listener.reset(); }

  void Listen() {
    // Update comes here every frame while the dialog is on top, so an existing subscription is
    // kept and not renewed.
    if (!listener) listener = GetStage().input.backTaken.Subscribe([this] { Press(); });
  }

  bool IsTopmost() const {
    // Walks up from whatever a touch at the panel's position would hit. Ending at the dialog means
    // that the hit lies on or inside it; a hit elsewhere, or none, ends at null.
    const Node* touched = GetStage().TakeSurvey().TouchTargetAt(dialog.panel.CanvasPosition());
    while (touched && touched != &dialog) touched = touched->Parent();
    return touched != nullptr;
  }

  void Press() {
    // The subscription reflects the last check, and the dialog may have closed or the button been
    // hidden since, so both are tested again at the press.
    if (dialog.IsOpen() && button.IsShown()) button.Click();
  }

  Dialog& dialog;
  Button& button;
  std::optional<Subscription> listener;
};

}  // namespace

void PressOnBackKey(Dialog& dialog, Button& button) { dialog.AddComponent<BackKey>(dialog, button); }

}  // namespace orlimar

/*
 * Shows one prompt at a time over a dimmed table. The layer's node stays active throughout:
 * opacity and touch blocking open and close it, while the content's scale makes the pop.
 */
#include "games/teen_patti/view/confirmation_panel.hpp"

namespace orlimar::teen_patti {
namespace {

constexpr float kPopSeconds = 0.3f;

Node& AddContent(Node& layer) {
  layer.SetSortingOrder(layer::kDialog);
  AddBlocker(layer, "dimmer");
  return AddPlate(layer, "prompt", At(0, 0, 500, 400), theme::kPanel);
}

}  // namespace

TeenPattieConfirmationPanel::TeenPattieConfirmationPanel(Node& node)
    : Singleton(node),
      ContentHolder(AddContent(node)),
      HeadingText(AddLabel(ContentHolder, "prompt_heading", At(0, 156, 440, 56), theme::kTitle)),
      positiveBtn(AddButton(ContentHolder, "prompt_okay", At(0, -145), theme::kPrimary)) {
  AnswerTapsOnceStanding(ContentHolder);
  HideConfirmationPanel();
}

void TeenPattieConfirmationPanel::ShowPanel(Action positiveAction, std::string positiveBtnText,
                                            std::string headingText) {
  HeadingText.SetText(std::move(headingText));
  positiveBtn.SetText(std::move(positiveBtnText));
  // Rebind replaces the last prompt's action. Hiding comes first, so that an action which opens
  // the next prompt does not have it closed again.
  positiveBtn.clicked.Rebind(*this, [this, positiveAction] {
    HideConfirmationPanel();
    if (positiveAction) positiveAction();
  });
  // Needed after HandleEvent, which deactivates the content.
  ContentHolder.SetActive(true);
  ShowPanelAnim(true);
}

void TeenPattieConfirmationPanel::ShowPanelAnim(bool isShow) {
  node.SetOpacity(isShow ? 1 : 0);
  node.SetBlocksTouches(isShow);
  // Otherwise a pop still running would go on growing the content after a hide.
  Tween::KillAll(ContentHolder);
  // Hiding is immediate, and leaves the scale at 0 for the next pop to start from.
  if (!isShow) return ContentHolder.SetScale(0);
  ScaleTo(ContentHolder, 1, kPopSeconds).Ease(ease::OutBack);
}

}  // namespace orlimar::teen_patti

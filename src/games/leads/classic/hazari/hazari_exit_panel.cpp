/*
 * Builds the dialog that names the price of leaving and returns the parts its caller has to
 * complete. The cost label is created without text and the yes button without a handler, so both
 * must be supplied before the dialog is opened.
 */
#include "games/leads/classic/hazari/hazari_exit_panel.hpp"

#include "services/services.hpp"

namespace orlimar::leads {

HazariExitPanel BuildHazariExitPanel(Node& parent) {
  Dialog& dialog = AddDialog(parent, "exit_panel", {560, 340});
  dialog.SetSortingOrder(layer::kAlert);
  SetCaption(dialog.AddTitle(), &LangKeys::CONFIRM);
  AddLabel(dialog.panel, "question", At(0, 50, 490, 50), theme::kBody.Sized(26),
           Caption{"Leave this table? It will cost you", "টেবিল ছাড়বেন? এতে খরচ হবে"});
  // Declining needs nothing from the caller, because this button closes the dialog itself.
  WithClick(AddButton(dialog.panel, "exit_no", At(124, -112, 220, 58), theme::kPrimary, &LangKeys::NO))
      .OnClick(dialog, [&dialog] { dialog.Close(); });
  return {.dialog = dialog,
          .ExitPanelCoinText = AddLabel(dialog.panel, "exit_cost", At(0, -18, 400, 64), theme::kDisplay.Sized(48)),
          .ExitPanelYesBtn =
              WithClick(AddButton(dialog.panel, "exit_yes", At(-124, -112, 220, 58), theme::kDanger, &LangKeys::YES))};
}

}  // namespace orlimar::leads

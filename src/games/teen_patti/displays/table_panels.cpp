/*
 * Writes the boot, chaal and pot limits into the prompt and the info panel, and ties the prompts'
 * one button to the caller's callback. The info panel is filled by way of UpdateConfirmPanel, so
 * refreshing it also refreshes the prompt and resets the bid panel's chaal.
 */
#include "games/teen_patti/displays/table_panels.hpp"

#include "services/sound/audio_manager.hpp"

namespace orlimar::teen_patti {
namespace {

constexpr const char* kPromptButton = "Okay";
constexpr const char* kPromptHeading = "CLASSIC";

}  // namespace

TablePanels::TablePanels(Node& node, TeenPattieUIManager& ui, const TableView& view) : TablePart(node, ui, view) {
  view.InfoPanel.okay.OnClick(*this, [this] { OnClickOkeyBtn(); });
}

void TablePanels::Fill(const LimitsView& limits) {
  SetInfoLimit(limits.bootAmount, bootLimit);
  SetInfoLimit(limits.chaalLimit, CHAAL_LIMIT);
  SetInfoLimit(limits.potLimit, POT_LIMIT);
}

void TablePanels::UpdateConfirmPanel() {
  Fill(view.confirmLimits);
  view.bidPanel.SetCurrentChaal(bootLimit);
}

void TablePanels::UpdateInfoPanel() {
  UpdateConfirmPanel();
  Fill(view.InfoPanel.limits);
}

void TablePanels::OnClickOkeyBtn() {
  PlayClick();
  view.InfoPanel.dialog.Close();
}

void TablePanels::ResumeWindow(Answer callback) {
  const auto answer = [callback = std::move(callback)] {
    PlayClick();
    callback(false);
  };
  view.confirmation.ShowConfirmationPanel(answer, kPromptButton, kPromptHeading);
}

void TablePanels::DisplayPanel(Answer callback) {
  // The caller hears the answer before the bid panel appears, so whatever the callback changes at
  // once is done by then.
  const auto answer = [this, callback = std::move(callback)] {
    callback(false);
    view.bidPanel.ShowPanel();
  };
  view.confirmation.ShowPanel(answer, kPromptButton, kPromptHeading);
}

}  // namespace orlimar::teen_patti

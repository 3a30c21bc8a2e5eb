#pragma once

#include "games/teen_patti/table_part.hpp"

namespace orlimar::teen_patti {

// The table's limits, on the info panel and on the prompt.
class TablePanels : public TablePart {
 public:
  using Answer = std::function<void(bool)>;

  TablePanels(Node& node, TeenPattieUIManager& ui, const TableView& view);

  // Both also set the current chaal back to the boot.
  void UpdateConfirmPanel();
  void UpdateInfoPanel();

  void OnClickInfoBtn() { view.InfoPanel.dialog.Open(); }
  void OnClickOkeyBtn();

  // A prompt's only answer is false.
  void ResumeWindow(Answer callback);
  void DisplayPanel(Answer callback);

 private:
  static void SetInfoLimit(Label& text, int amount) { text.SetText("$" + std::to_string(amount)); }
  static void Fill(const LimitsView& limits);
};

}  // namespace orlimar::teen_patti

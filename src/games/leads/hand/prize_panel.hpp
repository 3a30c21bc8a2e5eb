#pragma once

#include "engine/ui/widgets.hpp"

namespace orlimar::leads {

// A Hazari table's entry fee, which it charges when it starts, and the panel that shows it beside the two prizes.
class GameAmountPanel : public Singleton<GameAmountPanel> {
 public:
  // Builds its hidden dialog under `node`, which has to cover the screen.
  GameAmountPanel(Node& node, int entryFee);

  void ShowGameInfoPanel();
  void HideGameInfoPanel();
  bool IsShown() const { return dialog.IsActive(); }

 private:
  void Start() override;

  const int betAmount;
  Dialog& dialog;
};

}  // namespace orlimar::leads

#pragma once

#include "lobby/panels/sliding_dialog.hpp"

namespace orlimar {

// Recommends the partner's app, whose store page is a setting.
class PartnerPanel : public Component {
 public:
  explicit PartnerPanel(Node& root);

  void ShowCarromPanel();
  void HideCarromPanel() { dialog.SlideOut(); }
  void OnCarromDownloadButonClick();

 private:
  SlidingDialog& dialog;
};

}  // namespace orlimar

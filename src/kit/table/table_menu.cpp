#include "kit/table/table_menu.hpp"

#include <ranges>

#include "engine/stage.hpp"
#include "kit/gifts/gift_manager.hpp"
#include "kit/panels/basic_settings_panel.hpp"
#include "kit/panels/confirmation_panel.hpp"
#include "kit/panels/mp_confirmation_panel.hpp"
#include "kit/panels/mp_settings_panel.hpp"
#include "services/services.hpp"

namespace orlimar {
namespace {

SettingsPanel& AddSettings(Node& root, CornerButtons& corners, bool classic) {
  if (!classic) return root.AddComponent<MpSettingsPanel>(corners);
  WithClick(corners.settings);
  return root.AddComponent<BasicSettingsPanel>();
}

void AskAtClassicTable(ConfirmationPanel& panel) {
  const auto leave = [] { SceneLoader::Instance()->LoadMainMenu(); };
  if (panel.IsConfimationPanelActive()) return panel.outOfCoin ? leave() : panel.HideConfirmationPanel();
  PlayClick();
  panel.ShowConfirmationPanel(ConfirmationPanel::kLobbyQuestion, leave, {});
}

// Returns what asks it.
std::function<void()> AddLeaveQuestion(Node& root, CornerButtons& corners, bool classic) {
  if (classic) return [&panel = root.AddComponent<ConfirmationPanel>()] { AskAtClassicTable(panel); };
  return [&panel = root.AddComponent<MpConfirmationPanel>(corners)] { panel.OnBackButtonPress(); };
}

}  // namespace

TableMenu::TableMenu(Node& root, TableMenuOptions options)
    : Singleton(root),
      corners(AddCornerButtons(root)),
      settings(AddSettings(root, corners, options.classic)),
      rules(root.AddComponent<RulesPanel>(options.rules)),
      onBack(AddLeaveQuestion(root, corners, options.classic)) {
  if (options.onBack) onBack = std::move(options.onBack);
  corners.back.OnClick(*this, onBack);
  corners.settings.OnClick(*this, [this] { settings.ShowSettingsPanel(); });
  GetStage().input.backPressed.Connect(*this, [this] { OnBackKey(); });
  if (options.rules.empty()) return;
  WithClick(settings.view.AddAction("rules", RulesPanel::Title(), "icons/help", theme::kSecondary))
      .OnClick(*this, [this] { rules.ShowPanel(); });
}

void TableMenu::OnBackKey() {
  if (SceneLoader::Instance()->IsReplacing()) return;
  if (!CloseTopPanel()) onBack();
}

bool TableMenu::CloseTopPanel() {
  if (rules.IsOpen()) {
    rules.HidePanel();
    return true;
  }
  if (settings.IsShown()) {
    settings.HideSettingsPanel();
    return true;
  }
  if (const auto gifts = GiftManager::Instance(); gifts && gifts->IsPanelOpen()) {
    gifts->HideGiftPanel();
    return true;
  }
  return std::ranges::any_of(closers | std::views::reverse, [](const auto& close) { return close(); });
}

}  // namespace orlimar

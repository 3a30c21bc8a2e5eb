/*
 * Builds a table's menu from its options and settles what a press on back does. The button goes
 * straight to onBack; the key first closes an open panel and calls onBack only if there was none.
 * The question about leaving also holds the countdown to the next match, which CountdownSeconds
 * lengthens by the time held.
 */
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

// As a plain wait has, so that a countdown that is never held ends in the same frame.
constexpr double kTimeTolerance = 1e-6;

SettingsPanel& AddSettings(Node& root, CornerButtons& corners, bool classic) {
  if (!classic) return root.AddComponent<MpSettingsPanel>(corners);
  WithClick(corners.settings);
  return root.AddComponent<BasicSettingsPanel>();
}

void AskAtClassicTable(ConfirmationPanel& panel) {
  const auto leave = [] { SceneLoader::Instance()->LoadMainMenu(); };
  // With the panel up, a second press is an answer: it leaves if outOfCoin is set, and otherwise
  // hides the panel and stays at the table.
  if (panel.IsConfimationPanelActive()) return panel.outOfCoin ? leave() : panel.HideConfirmationPanel();
  PlayClick();
  panel.ShowConfirmationPanel(ConfirmationPanel::kLobbyQuestion, leave, {});
}

SlidingQuestion& AddLeaveQuestion(Node& root, CornerButtons& corners, bool classic) {
  if (classic) return root.AddComponent<ConfirmationPanel>();
  return root.AddComponent<MpConfirmationPanel>(corners);
}

// The casts match the types that AddLeaveQuestion picks for the same flag, so the two functions
// must change together.
std::function<void()> AskToLeave(SlidingQuestion& question, bool classic) {
  if (classic) return [&panel = static_cast<ConfirmationPanel&>(question)] { AskAtClassicTable(panel); };
  return [&panel = static_cast<MpConfirmationPanel&>(question)] { panel.OnBackButtonPress(); };
}

}  // namespace

// Members are built in the order in which the header declares them. The corner buttons must come
// before the settings and the question, which may be given them, and the question before onBack,
// which captures it by reference.
TableMenu::TableMenu(Node& root, TableMenuOptions options)
    : Singleton(root),
      corners(AddCornerButtons(root)),
      settings(AddSettings(root, corners, options.classic)),
      rules(root.AddComponent<RulesPanel>(options.rules)),
      leaveQuestion(AddLeaveQuestion(root, corners, options.classic)),
      classic(options.classic),
      othersPlayOn(options.othersPlayOn),
      onBack(AskToLeave(leaveQuestion, options.classic)) {
  if (options.onBack) onBack = std::move(options.onBack);
  corners.back.OnClick(*this, onBack);
  corners.settings.OnClick(*this, [this] { settings.ShowSettingsPanel(); });
  GetStage().input.backPressed.Connect(*this, [this] { OnBackKey(); });
  if (options.rules.empty()) return;
  WithClick(settings.view.AddAction("rules", RulesPanel::Title(), "icons/help", theme::kSecondary))
      .OnClick(*this, [this] { rules.ShowPanel(); });
}

bool TableMenu::HoldsNextMatch() const {
  if (othersPlayOn) return false;
  if (leaveQuestion.IsConfimationPanelActive()) return true;
  if (!classic && static_cast<const MpConfirmationPanel&>(leaveQuestion).HasLeft()) return true;
  // The classic question leaves as it is answered. A table that has just been opened is replacing too.
  const SceneLoader& loader = *SceneLoader::Instance();
  return loader.IsReplacing() && loader.GetCurrentSceneName() != loader.ShownScene();
}

void TableMenu::OnBackKey() {
  // While one scene replaces another the key does nothing: no panel closes and no question
  // appears.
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
  // The closer added last is asked first, and any_of stops at the first that returns true, so one
  // press closes one panel.
  return std::ranges::any_of(closers | std::views::reverse, [](const auto& close) { return close(); });
}

bool IsNextMatchHeld() {
  const auto menu = TableMenu::Instance();
  return menu && menu->HoldsNextMatch();
}

Routine CountdownSeconds(double seconds) {
  const auto menu = TableMenu::Instance();
  if (!menu) {
    co_await Seconds(seconds);
    co_return;
  }
  const Stage& stage = menu->GetStage();
  double due = stage.Time() + seconds;
  double checked = stage.Time();
  // Each check made while held moves `due` on by the time since the check before, so the time left
  // stays the same: a wait of 5 seconds held for 3 ends about 8 seconds after it began.
  co_await Until([&] {
    if (IsNextMatchHeld()) due += stage.Time() - checked;
    checked = stage.Time();
    return checked >= due - kTimeTolerance;
  });
}

}  // namespace orlimar

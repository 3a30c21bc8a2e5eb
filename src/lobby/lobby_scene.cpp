/*
 * Assembles the lobby on a root node: it builds the view, then adds the components that drive it
 * and joins them with click handlers and one routine. The lobby manager comes early because the
 * level display, the hub and the rating routine use it. The components hang on the root, so the
 * references to them captured in the handlers hold as long as they stay there.
 */
#include "lobby/lobby_scene.hpp"

#include "account/back_key.hpp"
#include "account/invitations/private_table.hpp"
#include "account/xp/level_bar.hpp"
#include "kit/panels/basic_settings_panel.hpp"
#include "lobby/doors/classic_doors.hpp"
#include "lobby/hub/lobby_hub.hpp"
#include "lobby/lobby_remote_config.hpp"
#include "lobby/lobby_ui_manager.hpp"
#include "lobby/panels/partner_panel.hpp"
#include "lobby/panels/rating_prompt.hpp"
#include "platform/device/app_settings.hpp"
#include "platform/device/device.hpp"
#include "services/language/language_selection.hpp"
#include "services/promotions/saf_manager.hpp"
#include "services/sound/audio_manager.hpp"

namespace orlimar {
namespace {

void AddSettings(Node& root, Button& opener) {
  auto& settings = root.AddComponent<BasicSettingsPanel>();
  auto& classicDoors = root.AddComponent<ClassicDoors>(settings.view);
  PressOnBackKey(settings.view, settings.view.cross);
  WithClick(opener).OnClick(settings, [&settings, &classicDoors] {
    classicDoors.ShowCosts();
    settings.LoadSettingsPanel();
  });
}

// A button whose address is not in the settings would do nothing, so it is left out.
void AddOutsideLinks(Node& root, const LobbyView& view) {
  const auto& settings = root.Use<AppSettings>();
  view.socialGroup.SetActive(!settings.socialGroupAddress.empty());
  WithClick(view.socialGroup).OnClick(root, [&] { root.Use<Device>().OpenLink(settings.socialGroupAddress); });

  auto& partner = root.AddComponent<PartnerPanel>();
  view.partner.SetActive(!settings.partnerStoreAddress.empty());
  WithClick(view.partner).OnClick(partner, [&partner] { partner.ShowCarromPanel(); });

  SAFManager::Instance()->CrosspromoManager.ShowPromo(view.crossPromotion, view.crossPromotion.icon, nullptr,
                                                      root.AddComponent<SAFPopUp>());
}

// One panel at a time: the daily bonus, then a guest's offer to sign in, then the rating.
Routine CheckRatingAfterBonus(Handle<NewRateUs> rating, Handle<RewardPanel> bonus, Handle<Node> loginPanel) {
  // The handles are parameters held by value in the coroutine's frame, so the condition may refer
  // to them across suspensions.
  co_await Until([&] { return !bonus->IsShown() && !loginPanel->IsActive(); });
  rating->DayCheck();
}

}  // namespace

void BuildLobbyScene(Node& root) {
  // A set of references; the lobby manager and the remote configuration keep their own copies, so
  // this local may go.
  const LobbyView view = BuildLobbyView(root);
  auto& lobby = root.AddComponent<LobbyUIManager>(view);
  root.AddComponent<LobbyRemoteConfig>(view);
  auto& rating = root.AddComponent<NewRateUs>();
  AddSettings(root, view.settings);
  AddOutsideLinks(root, view);
  AddTablePanels(root);
  // PlayerTotalWinningAmount must run before the flag is read: XpShouldWait starts as true and is
  // settled there. The call also clears the stored balance, so a second one finds 0 and yields
  // false.
  AddLevelDisplay(root, view.levelSlot, Filling(), [&lobby] {
    lobby.PlayerTotalWinningAmount();
    return lobby.XpShouldWait;
  });
  AddLobbyHub(lobby);
  root.StartRoutine(CheckRatingAfterBonus(rating, lobby.rewardPanel, LanguageSelectionScript::Instance()->loginPanel));
}

}  // namespace orlimar

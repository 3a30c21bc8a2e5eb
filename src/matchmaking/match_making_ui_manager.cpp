/*
 * Decides how the player leaves the matchmaking screen: back to the lobby or, in a random search,
 * into a match against made-up opponents. It mostly raises signals and lets listeners act on them;
 * MatchMakingScript plays the made-up match on one and stops its routines on another. Two flags,
 * hasLeft and offlineGameLoaded, keep it to one departure and one made-up match, however many
 * timers and failures ask for them.
 */
#include "matchmaking/match_making_ui_manager.hpp"

#include "account/invitations/invitation_receiver.hpp"
#include "account/session.hpp"
#include "engine/stage.hpp"
#include "kit/online/mp_config.hpp"
#include "platform/device/preferences.hpp"
#include "services/presence/online_status_manager.hpp"
#include "services/scenes/scene_loader.hpp"
#include "services/sound/audio_manager.hpp"

namespace orlimar {
namespace {

constexpr double kMaintenanceShown = 4;

NoticePanel& AddMaintenancePanel(Node& root) {
  auto& notice = root.AddChild<NoticePanel>(
      "maintenance_panel", Filling(), "icons/settings", Caption{"Maintenance Break", "রক্ষণাবেক্ষণ চলছে"},
      Caption{"Online tables are closed for a short while.", "অনলাইন টেবিল কিছুক্ষণের জন্য বন্ধ আছে।"});
  AddLabel(notice.panel, "next", At(0, -120, 480, 32), theme::kCaption.Sized(19),
           Caption{"Taking you back to the lobby", "লবিতে ফিরে যাচ্ছি"});
  return notice;
}

NoticePanel& AddErrorPanel(Node& root) {
  return root.AddChild<NoticePanel>("error_panel", Filling(), "icons/warning",
                                    Caption{"Something Went Wrong", "কিছু একটা সমস্যা হয়েছে"},
                                    Caption{"We could not find you a table.", "আপনার জন্য কোনো টেবিল পাওয়া যায়নি।"});
}

}  // namespace

MatchMakingUiManager::MatchMakingUiManager(Node& node, ScreenFrame frame, bool isRandomMatch)
    : Singleton(node),
      frame(frame),
      isRandomMatch(isRandomMatch),
      maintenancePanel(AddMaintenancePanel(node)),
      errorPanel(AddErrorPanel(node)) {
  AddButton(errorPanel.panel, "retry", At(0, -122), theme::kPrimary, Caption{"Try Again", "আবার চেষ্টা করুন"})
      .OnClick(*this, [this] { HideErrorPanel(); });
  WithClick(frame.back).OnClick(*this, [this] { GoBackToLobby(); });
  // The device's back press goes through the on-screen button, so both share one handler. The
  // member is named with this-> because the constructor's parameter is also called frame.
  GetStage().input.backPressed.Connect(*this, [this] { this->frame.back.Click(); });
}

void MatchMakingUiManager::Start() {
  GameInvitationReceiver::Instance()->CheckForInvitation = false;
  PlayfabConstants::Instance()->PlayerCurrentActivityState = activity::kMatchmaking;
  OnlineStatusManager::Instance()->UpdateStatus(StatusType::MATCH_MAKING);
}

void MatchMakingUiManager::GoBackToLobby() {
  // A second tap, or the maintenance timer firing after the player has already left, ends here.
  // Listeners hear of leaving before the menu loads, so that they can stop work that would open a
  // table.
  if (std::exchange(hasLeft, true)) return;
  leaving.Raise();
  SceneLoader::Instance()->LoadMainMenu();
}

void MatchMakingUiManager::LoadOfflineGameScene() {
  const auto& preferences = Use<Preferences>();
  // The flag is set only once these checks pass, so a refused request doesn't use up the single
  // start.
  if (offlineGameLoaded || hasLeft || !isRandomMatch || !preferences.HasKey(kGameToLoadKey)) return;
  offlineGameLoaded = true;
  madeUpMatchBegan.Raise(preferences.GetString(kGameToLoadKey));
}

void MatchMakingUiManager::ShowMaintainencePanel() {
  // The notice and its four-second return to the lobby are for hosted tables only.
  if (isRandomMatch) return LoadOfflineGameScene();
  frame.content.SetActive(false);
  maintenancePanel.ShowPanel();
  After(kMaintenanceShown, [this] { GoBackToLobby(); });
}

void MatchMakingUiManager::HideErrorPanel() {
  PlayClick();
  retryWanted.Raise();
  errorPanel.HidePanel();
}

}  // namespace orlimar

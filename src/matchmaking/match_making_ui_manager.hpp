#pragma once

#include "matchmaking/screen_frame.hpp"

namespace orlimar {

// The ways out of the matchmaking screen other than a room's table, and its two notices.
class MatchMakingUiManager : public Singleton<MatchMakingUiManager> {
 public:
  MatchMakingUiManager(Node& node, ScreenFrame frame, bool isRandomMatch);

  void GoBackToLobby();
  // The only way into the made-up match, which starts at most once and only in place of a random one.
  void LoadOfflineGameScene();
  // A random search gets the made-up match instead of the notice.
  void ShowMaintainencePanel();
  void ShowErrorPanel() { errorPanel.ShowPanel(); }
  // Its button, which tries again.
  void HideErrorPanel();

  Signal<> leaving;
  // With the name of the game.
  Signal<const std::string&> madeUpMatchBegan;
  Signal<> retryWanted;

 private:
  void Start() override;

  ScreenFrame frame;
  const bool isRandomMatch;
  NoticePanel& maintenancePanel;
  NoticePanel& errorPanel;
  bool offlineGameLoaded = false;
  bool hasLeft = false;
};

}  // namespace orlimar

#pragma once

#include "lobby/panels/sliding_dialog.hpp"
#include "services/profiles/game_profiles.hpp"

namespace orlimar {

// The two practice tables.
class OfflineGamePanel : public Component {
 public:
  explicit OfflineGamePanel(Node& root);

  void ShowOfflineGamePanel() { dialog.SlideIn(); }
  void HideOfflinePanel() { dialog.SlideOut(); }
  static void HazariOfflineButton();
  static void NinecardOfflineButton();

 private:
  SlidingDialog& dialog;
};

// What an online door answers when the server cannot be reached.
class NoInternetPanel : public Component {
 public:
  explicit NoInternetPanel(Node& root);

  // With a game, it offers to play that one offline.
  void ShowNoInternetPanel(std::optional<GameType> offlineGame);
  void HidenNoInternetPanel();

 private:
  void OnPlayOfflineButtonClick() const;

  SlidingDialog& dialog;
  Button& playOffline;
  Button& okay;
  GameType game = GameType::HAZARI;
};

}  // namespace orlimar

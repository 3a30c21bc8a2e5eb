#pragma once

#include "engine/ui/widgets.hpp"

namespace orlimar::leads {

struct PlayerStatistics {
  int handsPlayed = 0;
  int matchWins = 0;
  int level = 0;
  int likes = 0;
};

// A seat's picture and statistics, with a like and a friend button. A table has one, for whichever seat was tapped.
class PlayerInfoPanel : public Singleton<PlayerInfoPanel> {
 public:
  // A button without an action is disabled, and so is one that has been pressed.
  struct Actions {
    std::function<void()> like;
    std::function<void()> addFriend;
  };

  // Builds its hidden dialog under `node`, which has to cover the screen.
  explicit PlayerInfoPanel(Node& node);

  void ShowPlayerInfoPanel(Sprite playerImage, std::string playerName, const PlayerStatistics& statistics,
                           Actions actions);
  void ShowLikes(int likes);
  void HidePlayerInfoPanel();
  bool IsShown() const { return isShown; }

 private:
  struct View {
    Dialog& dialog;
    Label& playerNameText;
    Button& close;
    Image& playerImage;
    Label& xpLevelText;
    Label& roundPlayed;
    Label& matchWinText;
    Label& likesCount;
    Button& likeButton;
    Button& friendButton;
  };

  static View BuildView(Node& parent);
  void Offer(Button& button, std::function<void()> action);

  const View view;
  bool isShown = false;
};

using PlayersInfoInGame = PlayerInfoPanel;
using OfflineToOnlinePlayerInfoPanel = PlayerInfoPanel;

}  // namespace orlimar::leads

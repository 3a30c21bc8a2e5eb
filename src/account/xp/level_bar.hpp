#pragma once

#include <functional>

#include "base/signal.hpp"
#include "engine/node.hpp"

namespace orlimar {

class TestXp;

// Decides when the lobby's level display is redrawn, and when it plays the gain since the save point: the experience
// that the lobby last showed. The static functions are for the tables, and need no lobby.
class XP_LevelUI : public Singleton<XP_LevelUI> {
 public:
  static constexpr const char* key = "ShowXpAnim";
  static constexpr const char* XpSavedKey = "XpSavedKey";

  // Starts the lobby's display of coins won, and answers whether coins are flying, which the experience waits for.
  using ShowWinnings = std::function<bool()>;

  // The pieces fly from `xpHolder` to the display's bar.
  XP_LevelUI(Node& node, TestXp& display, Node& xpHolder, ShowWinnings showWinnings);

  // Makes the next lobby play the animation. Call it just before Add_XP.
  static void ShowXpAnim();
  // Moves the save point to the present experience.
  static void SetValuesInXpBeforePlaying();
  // The player's own level.
  static int CalculateLevel();

  void UI_Update();

 private:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override { redrawRequests.Reset(); }
  void XpSavedForFirstTime();
  void XpFlyByAnimation();
  // That long after no full-screen advert covers the lobby.
  Routine OnceSeen(double seconds, std::function<void()> then);

  TestXp& display;
  Node& xpHolder;
  ShowWinnings showWinnings;
  Subscription redrawRequests;
  bool stopUiForVirtualCurrency = false;
};

// The whole level display in one call: a bar with its counter in the box `where`, the level at its right, and the
// level-up panel over `lobby`. About 240 x 24 suits it.
TestXp& AddLevelDisplay(Node& lobby, Node& parent, const Placement& where, XP_LevelUI::ShowWinnings showWinnings);

// Levels that double in length.
class XpLevelAnim : public Component {
 public:
  using Component::Component;

  // The least p of 1 or more for which 2 to the p is above the experience.
  static int CalculateLevel();
};

}  // namespace orlimar

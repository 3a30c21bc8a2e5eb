#pragma once

#include "engine/ui/slider.hpp"

namespace orlimar {

class LevelUpPanel;

struct LevelView {
  ProgressBar& progressBar;
  Label& fillAmountText;
  Label& levelText;
};

// The lobby's level, counter and bar. It starts at the save point, and can run from there to the present experience.
class TestXp : public Singleton<TestXp> {
 public:
  static constexpr const char* PreviousXpSaveKey = "PreviousXpSaveKey";
  static constexpr const char* PreviousLevelSaveKey = "PreviousLevelSaveKey";

  TestXp(Node& node, LevelView view, LevelUpPanel& levelUpPanel);

  // These three need no lobby.
  static int CalculateLevel(int xp);
  static int MyGainPoint(int xp);
  static int Leveltarget(int level);

  void ShowLevelNoInUi(int level);
  void ShowFillAmountText(int myXpPoint, int level);
  void ShowFillAmountTextForUiUpdate(int totalXp, int level);
  void CallAtStart(int playerTotalXp);
  void ShowProgressBarAnim() { StartRoutine(RunToPresentXp()); }
  // Before the save point moves on: the levels that the run to the present experience will pass owe their gifts, if
  // this lobby may offer them.
  void OweGiftsOfGain();

  // The level, the gain within it, and its span.
  Signal<int, int, int> XpUpdateInPlayerProfile;

  const LevelView view;
  LevelUpPanel& levelUpPanel;

 private:
  void Start() override;
  void GetValueFromKey();
  void ShowAtRest(int xp);
  Routine RunToPresentXp();
  Routine FillBarAnim(int from, int to, int level);
  Routine PlayerXpAmountAnim(int from, int to, int level);
  void CompleteLevel();

  int previousXp = 0;
  int previousLevel = 1;
  // A visit offers its gift once: as the level is passed if the server is there, else once the bar is at rest. The
  // lobby may open before the login has ended, and the levels passed are owed all the same.
  bool mayOfferGift = true;
};

}  // namespace orlimar

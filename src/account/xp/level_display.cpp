/*
 * Draws the level, the counter and the bar, either at rest for a given total or as a run from the
 * save point to the present experience. Start reads the save point into previousXp and
 * previousLevel; from then on the run advances previousXp, while previousLevel stays as the lower
 * end of the levels owed. The run goes level by level, and a finished level may open the level-up
 * panel.
 */
#include "account/xp/level_display.hpp"

#include "account/connection.hpp"
#include "account/xp/level_up_panel.hpp"
#include "account/xp/xp_system.hpp"
#include "platform/device/preferences.hpp"
#include "services/language/interface_texts.hpp"

namespace orlimar {
namespace {

constexpr float kFillSeconds = 2;
constexpr int kCounterSteps = 10;

const Levels& TheLevels() { return XP_System::Instance()->XpPointsForLevel; }
int PresentXp() { return XP_System::Instance()->XP_Point; }

float ShareOf(int gain, int level) {
  const int span = TestXp::Leveltarget(level);
  // A gain of 15 in a span of 60 fills 0.25 of the bar. A span of 0, for a level that does not
  // exist, gives an empty bar and avoids the division.
  return span > 0 ? std::clamp(static_cast<float>(gain) / static_cast<float>(span), 0.f, 1.f) : 0;
}

}  // namespace

TestXp::TestXp(Node& node, LevelView view, LevelUpPanel& levelUpPanel)
    : Singleton(node), view(view), levelUpPanel(levelUpPanel) {}

int TestXp::CalculateLevel(int xp) { return TheLevels().LevelOf(xp); }
int TestXp::MyGainPoint(int xp) { return TheLevels().GainOf(xp); }
int TestXp::Leveltarget(int level) { return TheLevels().SpanOf(level); }

void TestXp::ShowLevelNoInUi(int level) { InterfaceTexts::ChangeLevelLanguage(view.levelText, level); }

void TestXp::ShowFillAmountText(int myXpPoint, int level) {
  view.fillAmountText.SetText(fmt::format("{}/{}", myXpPoint, Leveltarget(level)));
}

void TestXp::ShowFillAmountTextForUiUpdate(int totalXp, int level) {
  const int gain = MyGainPoint(totalXp);
  ShowFillAmountText(gain, level);
  view.progressBar.SetValue(ShareOf(gain, level));
  XpUpdateInPlayerProfile.Raise(level, gain, Leveltarget(level));
}

void TestXp::CallAtStart(int playerTotalXp) {
  ShowLevelNoInUi(CalculateLevel(playerTotalXp));
  ShowFillAmountText(MyGainPoint(playerTotalXp), CalculateLevel(playerTotalXp));
}

void TestXp::Start() {
  GetValueFromKey();
  ShowAtRest(previousXp);
}

void TestXp::GetValueFromKey() {
  previousXp = Use<Preferences>().GetInt(PreviousXpSaveKey);
  // Without a stored level, the level is worked out from the stored experience.
  previousLevel = Use<Preferences>().GetInt(PreviousLevelSaveKey, CalculateLevel(previousXp));
}

void TestXp::ShowAtRest(int xp) {
  ShowLevelNoInUi(CalculateLevel(xp));
  ShowFillAmountTextForUiUpdate(xp, CalculateLevel(xp));
}

Routine TestXp::RunToPresentXp() {
  // The present experience is read again on each turn, so a gain made during the run is played
  // too. Beyond the last threshold the level is 1 again, and its end would lie behind previousXp,
  // so the run must stop there.
  while (previousXp < PresentXp() && !TheLevels().IsBeyondLast(previousXp)) {
    const int level = CalculateLevel(previousXp);
    const int levelEnd = TheLevels().thresholds[level - 1];
    const int from = MyGainPoint(previousXp);
    const int reached = std::min(PresentXp(), levelEnd);
    ShowLevelNoInUi(level);
    // With thresholds 20 and 60, a run from 15 to 70 fills 15 to 20, then 0 to 40, then 0 to 10.
    // The end is reckoned from the distance because MyGainPoint at a threshold is already 0 of the
    // next level.
    co_await FillBarAnim(from, from + reached - previousXp, level);
    previousXp = reached;
    if (reached == levelEnd) CompleteLevel();
  }
  ShowAtRest(PresentXp());
  // What a level passed offline, or an earlier lobby, left owed.
  levelUpPanel.ShowOwedGift();
}

Routine TestXp::FillBarAnim(int from, int to, int level) {
  view.progressBar.SetValue(ShareOf(from, level));
  const Tween filling = FillTo(view.progressBar, ShareOf(to, level), kFillSeconds);
  co_await PlayerXpAmountAnim(from, to, level);
  // The counter's ten waits of 0.2 seconds last as long as the tween; completing it puts the bar
  // at its end before the next level starts.
  filling.Complete();
}

Routine TestXp::PlayerXpAmountAnim(int from, int to, int level) {
  for (int step = 1; step <= kCounterSteps; ++step) {
    co_await Seconds(double{kFillSeconds} / kCounterSteps);
    // Adding half the step count rounds to the nearest point: from 0 to 7, step 1 shows 1, step 5
    // shows 4 and step 10 exactly 7.
    ShowFillAmountText(from + ((to - from) * step + kCounterSteps / 2) / kCounterSteps, level);
  }
}

void TestXp::OweGiftsOfGain() {
  if (mayOfferGift) levelUpPanel.Owe(previousLevel, CalculateLevel(PresentXp()));
}

void TestXp::CompleteLevel() {
  if (!mayOfferGift || !IsLoggedInAndOnline(*this)) return;
  // The experience may have grown since the lobby opened.
  OweGiftsOfGain();
  // Cleared only after OweGiftsOfGain, which does nothing once it is false. When offline it stays
  // true, so a later level in the same run can still offer the gift.
  mayOfferGift = false;
  levelUpPanel.ShowOwedGift();
}

}  // namespace orlimar

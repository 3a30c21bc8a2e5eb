/*
 * Keeps the lobby's level display in step with the player's experience, and plays a gain when the
 * ShowXpAnim flag is set. The flag and the save point live in the preferences, which carries a
 * gain from a table to the next lobby. Start reads the flag, puts the gifts on record, moves the
 * save point and schedules the run with its stars. Without the flag, experience events redraw the
 * display at once through UI_Update and move the save point with it.
 */
#include "account/xp/level_bar.hpp"

#include <bit>

#include "account/login/social_login.hpp"
#include "account/xp/level_display.hpp"
#include "account/xp/level_up_panel.hpp"
#include "account/xp/xp_system.hpp"
#include "platform/device/preferences.hpp"
#include "services/adverts/ad_manager.hpp"
#include "services/effects/coin_flight.hpp"
#include "services/language/caption.hpp"

namespace orlimar {
namespace {

constexpr double kBeforeAnimation = 1.5;
constexpr double kBeforeAnimationWithCoins = 2.5;
constexpr int kNumberOfXpElements = 10;
constexpr float kLevelTextWidth = 96;

int PresentXp() { return XP_System::Instance()->XP_Point; }
Preferences& Stored() { return XP_System::Instance()->Use<Preferences>(); }

}  // namespace

XP_LevelUI::XP_LevelUI(Node& node, TestXp& display, Node& xpHolder, ShowWinnings showWinnings)
    : Singleton(node), display(display), xpHolder(xpHolder), showWinnings(std::move(showWinnings)) {
  // What the animation has left on the display is the guest's, not the account's.
  FacebookLogInByButton::Instance()->OnLogInWithFaceBookEvent.Connect(*this,
                                                                      [this] { stopUiForVirtualCurrency = false; });
}

void XP_LevelUI::ShowXpAnim() { Stored().SetInt(key, 1); }

void XP_LevelUI::SetValuesInXpBeforePlaying() {
  // PresentXp and Stored both go through the XP_System instance, so without one the save point
  // stays where it was.
  if (!XP_System::Instance()) return;
  Stored().SetInt(TestXp::PreviousXpSaveKey, PresentXp());
  Stored().SetInt(TestXp::PreviousLevelSaveKey, CalculateLevel());
}

int XP_LevelUI::CalculateLevel() { return TestXp::CalculateLevel(PresentXp()); }

void XP_LevelUI::UI_Update() {
  // While the flag waits for Start, the save point must not move, or the gain to be played would
  // shrink to nothing.
  if (Stored().GetInt(key) != 0) return;
  // After an animated start the display belongs to the run, so an event moves the save point
  // without a redraw.
  if (!stopUiForVirtualCurrency) {
    display.ShowLevelNoInUi(CalculateLevel());
    display.ShowFillAmountTextForUiUpdate(PresentXp(), CalculateLevel());
  }
  SetValuesInXpBeforePlaying();
}

void XP_LevelUI::Start() {
  if (Stored().GetInt(key) == 1) {
    stopUiForVirtualCurrency = true;
    // The gifts go on record before the save point moves. In the other order, an app closed
    // between the two would count the gain as shown with no gift owed for its levels.
    display.OweGiftsOfGain();
    SetValuesInXpBeforePlaying();
    const bool coinsAreFlying = showWinnings && showWinnings();
    StartRoutine(
        OnceSeen(coinsAreFlying ? kBeforeAnimationWithCoins : kBeforeAnimation, [this] { XpFlyByAnimation(); }));
    Stored().SetInt(key, 0);
  } else {
    UI_Update();
    StartRoutine(OnceSeen(kBeforeAnimation, [this] { display.levelUpPanel.ShowOwedGift(); }));
  }
  XpSavedForFirstTime();
}

// The coins that fly to the balance wait for a full-screen advert to close, and so the stars wait, to come after them.
Routine XP_LevelUI::OnceSeen(double seconds, std::function<void()> then) {
  co_await UntilNoAdvertCovers();
  co_await Seconds(seconds);
  then();
}

void XP_LevelUI::OnEnable() {
  redrawRequests = XP_System::Instance()->OnXPUpdateAction.Subscribe([this] { UI_Update(); });
}

void XP_LevelUI::XpSavedForFirstTime() {
  if (Stored().HasKey(XpSavedKey)) return;
  SetValuesInXpBeforePlaying();
  Stored().SetInt(XpSavedKey, 1);
}

void XP_LevelUI::XpFlyByAnimation() {
  display.ShowProgressBarAnim();
  FlyCoins(xpHolder, {.sources = {xpHolder.CanvasPosition()},
                      .target = display.view.progressBar.CanvasPosition(),
                      .count = kNumberOfXpElements,
                      .radius = 1,
                      .sprite = "level_star",
                      .side = 48,
                      .fromPanel = false});
}

TestXp& AddLevelDisplay(Node& lobby, Node& parent, const Placement& where, XP_LevelUI::ShowWinnings showWinnings) {
  Node& box = AddGroup(parent, "level_display", where);
  // The level's offset is half its width plus 10, here 48 + 10 = 58, so the gap to the bar stays
  // 10 if the width changes.
  const LevelView view{
      .progressBar = box.AddChild<ProgressBar>("xp_bar", Filling(), theme::kGreenPill),
      .fillAmountText = LocalDigits(AddLabel(box, "xp_counter", Filling(), {.size = 15, .shadow = true})),
      .levelText = AddLabel(box, "level", At(kLevelTextWidth / 2 + 10, 0, kLevelTextWidth, 28).From(anchor::kRight),
                            theme::kCaption.Sized(17).Left())};
  Node& overlay = AddGroup(lobby, "levels");
  // The display comes first, to read the save point before the other moves it.
  TestXp& display = box.AddComponent<TestXp>(view, overlay.AddComponent<LevelUpPanel>());
  box.AddComponent<XP_LevelUI>(display, AddGroup(overlay, "xp_holder", At(0, 0)), std::move(showWinnings));
  return display;
}

int XpLevelAnim::CalculateLevel() {
  // Experience of 5 has three binary digits and gives level 3; 8 gives level 4. The floor of 1
  // makes 0 level 1, and keeps a negative value from becoming a huge unsigned one.
  return static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(PresentXp(), 1))));
}

}  // namespace orlimar

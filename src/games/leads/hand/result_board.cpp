/*
 * Builds the final board out of sight above its resting place, with its dimmer fully clear, and
 * slides it in and out. SetVerdict, ShowTrophy and HideButtons only prepare the board; Show then
 * reads what they have left, the trophy's active state and the buttonless flag, to choose the
 * resting place and the size of the rays. They therefore have to be called before Show.
 */
#include "games/leads/hand/result_board.hpp"

#include "games/leads/hand/panel_slide.hpp"
#include "services/language/caption.hpp"

namespace orlimar::leads {
namespace {

constexpr Vec2 kPanelSize{580, 450};
constexpr float kButtonsHeight = 78;
constexpr Vec2 kPlace{0, -20};
constexpr Vec2 kPlaceUnderTrophy{0, -62};
// Without its buttons the board is short enough to sit low, with its trophy and a smaller burst clear of the top seat.
constexpr Vec2 kPlaceWithoutButtons{0, -163};
constexpr float kRaysWithoutButtons = 0.6f;
constexpr PanelSlide kExit{.place = {0, 1000}, .seconds = 0.7f, .fadeSeconds = 0.6f};
constexpr TextStyle kVerdict{.font = Font::kSlab, .size = 40, .color = theme::kInkOnGold};
constexpr float kRaysTurnSeconds = 24;

constexpr Placement FromTop(float y, float width, float height) { return At(0, y, width, height).From(anchor::kTop); }
constexpr Placement ButtonAt(float x) { return At(x, 52, 220, 56).From(anchor::kBottom); }

}  // namespace

ResultBoard::ResultBoard(Node& parent, std::string name)
    : Dialog(parent, std::move(name), kPanelSize),
      homeButton(
          AddButton(panel, "home", ButtonAt(-125), theme::kPlain, Caption{"Lobby", "লবি"}).SetIcon("icons/home")),
      playAgainButton(
          AddButton(panel, "play_again", ButtonAt(125), theme::kPrimary, Caption{"Play Again", "আবার খেলুন"})),
      rays(AddImage(panel, "rays", FromTop(70, 280, 280), "effects/rays")),
      trophy(AddImage(panel, "trophy", FromTop(84, 116, 116), "trophy")),
      scoreBoardTitle(
          AddLabel(AddImage(panel, "ribbon", FromTop(-8, 520, 90), "ribbon"), "verdict", At(0, 7, 340, 54), kVerdict)) {
  // The group has no size of its own and only marks a point 100 below the panel's top edge, on
  // which the first row is centred.
  Node& list = AddGroup(panel, "rows", FromTop(-100, 0, 0));
  for (int row = 0; row < kSeatCount; ++row) rows[row] = AddRankingRow(list, row + 1, {0, 0}, kPanelSize.x - 60);
  // The colour is made opaque so that the opacity alone sets the darkness; an alpha in the colour
  // would weaken the dimming passed to Show.
  dimmer.SetStyle(theme::Flat(theme::kDimmer.top.WithAlpha(1)));
  dimmer.SetOpacity(0);
  panel.SetPosition(kExit.place);
  rays.SetTint(theme::kGoldTop);
  // One turn in 24 seconds is 15 degrees a second. Linear easing keeps that speed where one loop
  // meets the next.
  RotateBy(rays, -360, kRaysTurnSeconds).Ease(ease::Linear).Loops(kForever);
}

void ResultBoard::SetVerdict(bool isPlayerWin) {
  SetCaption(scoreBoardTitle, isPlayerWin ? Caption{"You Win", "আপনি জিতেছেন"} : Caption{"You Lose", "আপনি হেরেছেন"});
  ShowTrophy(isPlayerWin);
}

void ResultBoard::ShowTrophy(bool shown) {
  rays.SetActive(shown);
  trophy.SetActive(shown);
}

// Takes the panel from 450 to 372 high. Nothing sets the flag back, so this holds for the life of
// the board.
void ResultBoard::HideButtons() {
  homeButton.SetActive(false);
  playAgainButton.SetActive(false);
  panel.SetSize(kPanelSize - Vec2(0, kButtonsHeight));
  buttonless = true;
}

void ResultBoard::Show(float dimming, float fadeSeconds) {
  panel.SetBlocksTouches(true);
  rays.SetScale(buttonless ? kRaysWithoutButtons : 1);
  // A buttonless board takes its own place whether or not the trophy shows; the trophy matters
  // only when the buttons are there.
  const Vec2 place = buttonless ? kPlaceWithoutButtons : trophy.IsActive() ? kPlaceUnderTrophy : kPlace;
  SlideIn(*this, {.place = place, .seconds = 1, .dimming = dimming, .fadeSeconds = fadeSeconds, .overshoots = true});
}

void ResultBoard::HidePanel() {
  panel.SetBlocksTouches(false);
  SlideOut(*this, kExit);
}

}  // namespace orlimar::leads

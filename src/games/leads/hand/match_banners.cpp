/*
 * Shows the countdown to the next match and the banner for a drawn one. Each is a plate built
 * hidden, with a routine that shows it, runs its course and hides it again, so a caller can await
 * the routine to know when it is over.
 */
#include "games/leads/hand/match_banners.hpp"

#include "kit/table/table_menu.hpp"
#include "services/language/caption.hpp"

namespace orlimar::leads {
namespace {

constexpr int kCountFrom = 3;
constexpr float kCountdownY = -90;
constexpr float kCountdownYAfterDraw = -180;
constexpr float kTickSeconds = 0.3f;

// Solid, so that the table's name does not show through behind the words.
constexpr PlateStyle kDrawPlate{.top = Rgb(0x0c2219),
                                .bottom = Rgb(0x040d09),
                                .radius = 24,
                                .border = theme::kGoldTop,
                                .borderWidth = 3,
                                .shadow = 20};
constexpr float kDrawFadeInSeconds = 1;
constexpr float kDrawShownSeconds = 1.5f;
constexpr float kDrawFadeOutSeconds = 0.5f;

}  // namespace

MatchCountdown& AddMatchCountdown(Node& root) {
  return Hidden(root.AddChild<MatchCountdown>("countdown", At(0, 0, 400, 60)));
}

MatchCountdown::MatchCountdown(Node& parent, std::string name)
    : Plate(parent, std::move(name), theme::kPill),
      nextMatchStartTimertext(AddLabel(*this, "countdown_text", Filling(8), theme::kTitle.Sized(28))) {}

// Zero gets its second too, so the plate is up for four seconds, or longer if the count is held.
// The banner, 130 high around y 15, ends at -50, and the plate, 60 high around -90, would begin
// just 10 below it. After a draw it begins at -150 instead.
Routine MatchCountdown::Count(Caption prefix, bool afterDraw) {
  SetPosition({0, afterDraw ? kCountdownYAfterDraw : kCountdownY});
  SetActive(true);
  for (int left = kCountFrom; left >= 0; --left) {
    SetCaption(nextMatchStartTimertext, prefix + left);
    PunchScale(*this, {0.06f, 0.06f}, kTickSeconds, 3);
    co_await CountdownSeconds(1);
  }
  SetActive(false);
}

MatchDrawPanel& AddMatchDrawPanel(Node& root) {
  return Hidden(root.AddChild<MatchDrawPanel>("draw_banner", At(0, 15, 640, 130)));
}

MatchDrawPanel::MatchDrawPanel(Node& parent, std::string name) : Plate(parent, std::move(name), kDrawPlate) {
  AddLabel(*this, "draw_text", Filling(16), theme::kDisplay.Sized(64).Colored(kWhite),
           Caption{"Match Draw", "ম্যাচ ড্র"});
}

// Opacity goes to 0 before the banner becomes active, so that it does not flash up in full. It is
// gone after 1 + 1.5 + 0.5 = 3 seconds.
Routine MatchDrawPanel::MatchDrawAnim() {
  SetOpacity(0);
  SetActive(true);
  co_await FadeTo(*this, 1, kDrawFadeInSeconds);
  co_await FadeTo(*this, 0, kDrawFadeOutSeconds).Delay(kDrawShownSeconds);
  SetActive(false);
}

}  // namespace orlimar::leads

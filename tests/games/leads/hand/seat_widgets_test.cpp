#include "games/leads/hand/seat_widgets.hpp"

#include "services/language/language.hpp"
#include "support/app_fixture.hpp"

namespace orlimar::leads {
namespace {

using SeatWidgetsTest = AppTest;

// A room tells every seat its state again at the start of a match; a badge that already says so stays still.
TEST_F(SeatWidgetsTest, TheBadgePopsOnlyWhenItsWordsChangeAndSpeaksThePlayersLanguage) {
  Prefs().SetInt("currentSelectedLanguageNo", 1);
  SeatWidgets& widgets = AddSeatWidgets(AddSeat(StartScratch(), "seat", {0, 0}));
  const Badge& badge = widgets.seat.badge;
  widgets.ShowReadyText();
  driver->Wait(1);
  EXPECT_EQ(badge.label.Text(), "প্রস্তুত");
  widgets.ShowReadyText();
  EXPECT_EQ(badge.Scale(), Vec2(1));
  widgets.ShowSorting();
  EXPECT_EQ(badge.label.Text(), "সাজাচ্ছে");
  EXPECT_LT(badge.Scale().x, 1);
}

// The language chosen at the table reaches the badges there: each grows or shrinks to its words, none is cut short.
TEST_F(SeatWidgetsTest, TheBadgeFitsItsWordsInTheLanguageChosenWhileItShows) {
  Node& root = StartScratch();
  SeatWidgets& shown = AddSeatWidgets(AddSeat(root, "shown", {0, 0}));
  SeatWidgets& fresh = AddSeatWidgets(AddSeat(root, "fresh", {0, 200}));
  shown.ShowSorting();
  driver->Wait(1);
  Language::Instance()->ChangeLanguage(1);
  fresh.ShowSorting();
  driver->Wait(1);
  const Badge& badge = shown.seat.badge;
  EXPECT_EQ(badge.label.Text(), "সাজাচ্ছে");
  EXPECT_EQ(badge.Size(), fresh.seat.badge.Size());
  EXPECT_EQ(badge.label.Size(), fresh.seat.badge.label.Size());
  EXPECT_EQ(badge.Scale(), Vec2(1));
}

// The timer's ring is drawn over the buttons that flank the portrait. On either side of it, the mute mark lies outside.
TEST_F(SeatWidgetsTest, TheMuteMarkLiesOutsideTheTimersRing) {
  Node& root = StartScratch();
  for (const BadgeSide side : {BadgeSide::kLeft, BadgeSide::kRight}) {
    SeatView& seat = AddSeat(root, side == BadgeSide::kLeft ? "left" : "right", {0, 0}, side);
    const Image& mark = AddSeatWidgets(seat).muteButton.icon;
    const Rect box = Rect::Around(mark.CanvasPosition() - seat.CanvasPosition(), mark.Size());
    const Vec2 nearest{std::clamp(0.f, box.min.x, box.max.x), std::clamp(0.f, box.min.y, box.max.y)};
    EXPECT_GT(Length(nearest), seat.ring.Size().x / 2) << (side == BadgeSide::kLeft ? "left" : "right");
  }
}

}  // namespace
}  // namespace orlimar::leads

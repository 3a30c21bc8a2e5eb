#include "games/leads/hand/seat_widgets.hpp"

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

}  // namespace
}  // namespace orlimar::leads

/*
 * Turns a server time in Unix seconds into the name of its month and the seconds left until the
 * next one, and words such a remainder as a countdown. The calendar work is done in UTC, so the
 * device's time zone plays no part.
 */
#include "lobby/hub/leaderboard/month_countdown.hpp"

#include <algorithm>
#include <chrono>

namespace orlimar {
namespace {

using namespace std::chrono;

constexpr std::pair<const char*, const char*> kMonths[] = {{"January", "জানুয়ারি"},
                                                           {"February", "ফেব্রুয়ারি"},
                                                           {"March", "মার্চ"},
                                                           {"April", "এপ্রিল"},
                                                           {"May", "মে"},
                                                           {"June", "জুন"},
                                                           {"July", "জুলাই"},
                                                           {"August", "আগস্ট"},
                                                           {"September", "সেপ্টেম্বর"},
                                                           {"October", "অক্টোবর"},
                                                           {"November", "নভেম্বর"},
                                                           {"December", "ডিসেম্বর"}};

// The time is floored to whole days first, because a calendar date can only be made from a day
// count.
year_month MonthOf(backend::UnixTime time) {
  const year_month_day date(floor<days>(sys_seconds(seconds(time))));
  return date.year() / date.month();
}

}  // namespace

Caption MonthName(backend::UnixTime time) {
  // Months count from 1 and the table from 0.
  const auto& [english, bangla] = kMonths[static_cast<unsigned>(MonthOf(time).month()) - 1];
  return {english, bangla};
}

// Adding a month to a year_month carries into the year, so December leads to 1 January. The last
// second of a month gives 1.
long long SecondsToMonthEnd(backend::UnixTime time) {
  const sys_seconds end = sys_days((MonthOf(time) + months(1)) / 1);
  return end.time_since_epoch().count() - time;
}

Caption ResetsIn(long long secondsLeft) {
  const hh_mm_ss left(seconds(std::max(secondsLeft, 0LL)));
  const auto hoursLeft = left.hours().count();
  // The hours are not wrapped at 24: 90000 seconds are 25 hours, shown as 1 day and 1 hour, while
  // 86399 seconds show as 23 hours and 59 minutes.
  if (hoursLeft >= 24) {
    return Caption("Resets In {} Days : {} Hours", "বাকি {} দিন : {} ঘণ্টা").With(hoursLeft / 24, hoursLeft % 24);
  }
  return Caption("Resets In {} Hours : {} Mins", "বাকি {} ঘণ্টা : {} মিনিট").With(hoursLeft, left.minutes().count());
}

}  // namespace orlimar

/*
 * Turns moments into text and back, and measures how long ago a stored one was. Stored times are
 * written and read as UTC, so a change of time zone does not shift them, while the two date texts
 * follow the local day.
 */
#include "lobby/rewards/timers.hpp"

#include <fmt/chrono.h>

#include <ctime>

#include "platform/device/preferences.hpp"
#include "services/game_constants.hpp"

namespace orlimar {
namespace {

using std::chrono::system_clock;

// Later years overflow the clock's count.
constexpr int kLastYear = 2200;

}  // namespace

std::string TimeText(WallTime time) { return fmt::format("{:%F %T}", fmt::gmtime(system_clock::to_time_t(time))); }

std::optional<WallTime> ParseTimeText(const std::string& text) {
  std::tm fields{};
  // strptime returns null on a mismatch and otherwise the place where it stopped, so this one test
  // refuses both bad text and anything left over after the time.
  if (::strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &fields) != text.c_str() + text.size()) return std::nullopt;
  const std::time_t seconds = ::timegm(&fields);
  // Refuses times before 1970, and with them the -1 that timegm returns on failure.
  if (seconds < 0 || fields.tm_year + 1900 > kLastYear) return std::nullopt;
  return system_clock::from_time_t(seconds);
}

std::string DayMonthYear(WallTime time) {
  return fmt::format("{:%d/%m/%Y}", fmt::localtime(system_clock::to_time_t(time)));
}

std::string MonthDayYear(WallTime time) {
  return fmt::format("{:%m/%d/%Y}", fmt::localtime(system_clock::to_time_t(time)));
}

bool StoredTime::Exists() const { return user.Use<Preferences>().HasKey(key); }

std::optional<int> StoredTime::MinutesAgo() const {
  const std::optional<WallTime> then = ParseTimeText(user.Use<Preferences>().GetString(key));
  if (!then) return std::nullopt;
  // The cast drops part minutes: 59 seconds count as 0.
  return static_cast<int>(std::chrono::duration_cast<std::chrono::minutes>(user.Use<Clock>().Now() - *then).count());
}

std::string StoredTime::SetToNow() const {
  std::string now = TimeText(user.Use<Clock>().Now());
  user.Use<Preferences>().SetString(key, now);
  return now;
}

WheelTimer::WheelTimer(const StageObject& user) : StoredTime(user, GameConstants::WHEEL_TIMER) {}

int WheelTimer::MinutesLeft() const {
  const std::optional<int> passed = MinutesAgo();
  // After 1400 minutes 39 are left, and at 1439 the result reaches 0.
  return passed ? kWaitMinutes - *passed : -1;
}

}  // namespace orlimar

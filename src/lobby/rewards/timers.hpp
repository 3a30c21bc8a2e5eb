#pragma once

#include <optional>
#include <string>

#include "base/clock.hpp"
#include "engine/stage_object.hpp"

namespace orlimar {

// "2030-01-15 12:00:00", in UTC: how the times of the last spin and the last bonus are stored.
std::string TimeText(WallTime time);
std::optional<WallTime> ParseTimeText(const std::string& text);

// The local date, as "15/01/2030" and as "01/15/2030".
std::string DayMonthYear(WallTime time);
std::string MonthDayYear(WallTime time);

// A moment kept under a key of the preferences.
class StoredTime {
 public:
  StoredTime(const StageObject& user, const char* key) : user(user), key(key) {}

  bool Exists() const;
  // Whole minutes; nothing if the moment is missing or unreadable.
  std::optional<int> MinutesAgo() const;
  // Returns the text that it stored.
  std::string SetToNow() const;

 private:
  const StageObject& user;
  const char* key;
};

// The time of the last spin, which both wheels and the reminders share.
class WheelTimer : public StoredTime {
 public:
  static constexpr int kWaitMinutes = 1439;

  explicit WheelTimer(const StageObject& user);

  // 0 or less once the wheel may be spun; -1 without a readable time.
  int MinutesLeft() const;
};

}  // namespace orlimar

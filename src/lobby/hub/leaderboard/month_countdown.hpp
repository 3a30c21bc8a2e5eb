#pragma once

#include "protocol/backend/records.hpp"
#include "services/language/caption.hpp"

// The monthly leaderboard starts afresh with each month of the server's time.
namespace orlimar {

Caption MonthName(backend::UnixTime time);
long long SecondsToMonthEnd(backend::UnixTime time);
// In days and hours, or on the last day in hours and minutes. It stops at 0.
Caption ResetsIn(long long seconds);

}  // namespace orlimar

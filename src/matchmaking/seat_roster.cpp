/*
 * Keeps the announced players in order of arrival, each with a place number that does not shift
 * when others leave. Places freed by Remove are given out again by Seat.
 */
#include "matchmaking/seat_roster.hpp"

#include <algorithm>

#include "kit/online/mp_config.hpp"

namespace orlimar {

std::optional<int> SeatRoster::Seat(const std::string& id) {
  if (IsFull() || Lists(id)) return std::nullopt;
  // With places 0, 1 and 3 taken this stops at 2. A free one exists, as the roster is not full.
  int place = 0;
  while (std::ranges::count(entries, place, &Entry::place) > 0) ++place;
  entries.push_back({id, place});
  return place;
}

std::optional<int> SeatRoster::Remove(const std::string& id) {
  const auto found = std::ranges::find(entries, id, &Entry::id);
  if (found == entries.end()) return std::nullopt;
  // Read before the erase, which invalidates `found`.
  const int place = found->place;
  entries.erase(found);
  return place;
}

bool SeatRoster::Lists(const std::string& id) const {
  return !id.empty() && std::ranges::count(entries, id, &Entry::id) > 0;
}

bool SeatRoster::IsFull() const { return Count() == kMaxPlayerCount; }

std::vector<std::string> SeatRoster::Members() const {
  std::vector<std::string> ids;
  for (const Entry& entry : entries) ids.push_back(entry.id);
  return ids;
}

}  // namespace orlimar

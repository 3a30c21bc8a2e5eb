#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orlimar {

// Who has been announced, by backend id, and at which of the four places. A player keeps the place until leaving.
class SeatRoster {
 public:
  // The lowest free place; nothing when there is none, or when the id is listed already. An empty id never is.
  std::optional<int> Seat(const std::string& id);
  // The place that is free again, if the id was listed.
  std::optional<int> Remove(const std::string& id);

  bool Lists(const std::string& id) const;
  int Count() const { return static_cast<int>(entries.size()); }
  bool IsFull() const;
  // In order of arrival.
  std::vector<std::string> Members() const;

 private:
  struct Entry {
    std::string id;
    int place = 0;
  };

  std::vector<Entry> entries;
};

}  // namespace orlimar

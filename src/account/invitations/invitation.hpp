#pragma once

#include <optional>
#include <string>

#include "protocol/backend/records.hpp"

namespace orlimar {

struct TableChoice {
  int gameType = 0;  // 0 Hazari, 1 Nine Card
  int cost = 0;
};

struct Invitation {
  std::string groupId;
  std::string roomNumber;
  std::string senderId;  // may be empty
  TableChoice table;
};

// Nothing for a push that is no invitation, has a number that cannot be read, or costs less than 1.
std::optional<Invitation> ReadInvitation(const backend::TextMap& push);

}  // namespace orlimar

#pragma once

#include "base/clock.hpp"
#include "matchmaking/seat_card.hpp"
#include "protocol/backend/records.hpp"

namespace orlimar {

// The login time in an avatar code of seven fields or more: its fields 1 to 5 are year, month, day, hour and minute.
std::optional<WallTime> LastLoginOf(const std::vector<std::string>& avatarCode);

// One seat of a waiting room.
class GroupPlayerScript : public Component {
 public:
  GroupPlayerScript(Node& node, SeatCard& card);

  void SetPlayerInfo(const LobbyPlayer& player) { card.ShowPlayer(player); }
  void ResetOpponentInfo();
  // Reads that player's profile, and takes them out of the table's backend group if their login is stale.
  void SetGroupPlayerInfo(const std::string& playfabId);

 private:
  void CheckMember(const backend::Profile& profile);

  SeatCard& card;
};

using PrivateTablePlayer = GroupPlayerScript;

}  // namespace orlimar

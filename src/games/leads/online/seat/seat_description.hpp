#pragma once

#include <optional>

#include "protocol/rooms/room_state.hpp"

namespace orlimar::leads {

// All that tells a seat at the online Hazari table from one at the Nine Card table. Times are in seconds.
struct SeatDescription {
  int prepTime;
  double timerDelay;  // after the deal
  double voiceLoginDelay;
  int leastBotLikes;
  int botHandsPerMatch;
  int botStandInAvatar;
};

inline constexpr SeatDescription kHazariSeat{.prepTime = 55,
                                             .timerDelay = 4,
                                             .voiceLoginDelay = 1,
                                             .leastBotLikes = 10,
                                             .botHandsPerMatch = 3,
                                             .botStandInAvatar = 28};
inline constexpr SeatDescription kNineCardSeat{.prepTime = 35,
                                               .timerDelay = 3,
                                               .voiceLoginDelay = 0,
                                               .leastBotLikes = 0,
                                               .botHandsPerMatch = 4,
                                               .botStandInAvatar = 29};

// Which seat of the room this is, and whose. It never changes: a player who leaves stays named here.
struct SeatBinding {
  const SeatDescription& description;
  int IndexInPlayerPool;
  // Empty for a computer seat.
  std::optional<RoomPlayer> GlobalPlayerRef;
  bool IsLocal;
};

}  // namespace orlimar::leads

#pragma once

#include <vector>

#include "kit/bots/bot_name_table.hpp"
#include "kit/seats/seat_view.hpp"

namespace orlimar::rummy {

using IndianRummyRandomBotProfileGenerator = BotNameTable;
using IndianRummyProfile = BotProfile;

// Hands out one table's computer players, no two with the same name or picture.
class IndianRummyProfileManager {
 public:
  IndianRummyProfile GetProfile(Random& random);

 private:
  std::vector<IndianRummyProfile> given;
};

struct IndianRummyAvatarVisual {
  // A computer player's name and picture, in a frame drawn at random.
  static void LoadAvatarProfile(SeatView& seat, const IndianRummyProfile& profile);
};

struct IndianRummyPlayerVisual {
  // The person's own name, picture and frame.
  static void LoadPlayerProfile(SeatView& seat);
};

}  // namespace orlimar::rummy

#pragma once

#include "engine/ui/graphic.hpp"
#include "protocol/backend/records.hpp"

namespace orlimar {

// One line of a leaderboard.
class LeaderboardRankPlayerScript : public Plate {
 public:
  static constexpr Vec2 kSize{660, 56};
  // The name of a row that has not been filled.
  static constexpr char kBlankName[] = "---";

  LeaderboardRankPlayerScript(Node& parent, std::string name);

  // The picture and the flag. An entry that came without a profile hides the row.
  void SetPlayerInfo(const backend::Profile& profile);
  // All but the picture and the flag. The first three ranks get medals, and the player's own row stands out.
  void SetStanding(int rank, const backend::LeaderboardEntry& entry);
  void AutoDestroy() { SetActive(false); }

  Image& playerProfilePic;
  Image& CountryFlag;
  Label& playerDisplayName;
  std::string PlayFabID;

 private:
  Image& medal;
  Label& RankNo;
  Label& playerCoinAmount;
};

LeaderboardRankPlayerScript& AddRankRow(Node& list);

}  // namespace orlimar

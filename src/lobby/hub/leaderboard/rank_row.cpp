/*
 * Draws one leaderboard line and fills it in two steps: SetStanding writes the rank, name and
 * winnings, and SetPlayerInfo the picture and flag. Neither step turns a hidden row back on, so
 * code that reuses a row has to activate it itself.
 */
#include "lobby/hub/leaderboard/rank_row.hpp"

#include "account/profile/faces.hpp"
#include "account/session.hpp"
#include "lobby/hub/backend_hub.hpp"
#include "lobby/hub/hub_widgets.hpp"

namespace orlimar {
namespace {

constexpr int kMedals = 3;

}  // namespace

LeaderboardRankPlayerScript::LeaderboardRankPlayerScript(Node& parent, std::string name)
    : Plate(parent, std::move(name), theme::kRow),
      playerProfilePic(AddFace(*this, "picture", {-232, 0}, 46)),
      CountryFlag(AddImage(*this, "flag", At(-180, 0, 33, 22)).SetCornerRadius(3)),
      playerDisplayName(AddLabel(*this, "name", At(-5, 0, 290, 36), theme::kStrong.Left(), kBlankName)),
      medal(AddImage(*this, "medal", At(-294, 0, 48, 48))),
      RankNo(LocalDigits(AddLabel(*this, "rank", At(-294, 0, 52, 36), theme::kHeading.Sized(22)))),
      playerCoinAmount(LocalDigits(AddLabel(*this, "amount", At(212, 0, 130, 36), theme::kAmount.Right()))) {
  AddImage(*this, "coin", At(299, 0, 28, 28), "coin");
  // The hub is looked up once, here. A row built before there is a hub will not hide on a reload.
  if (const auto hub = PlayFabScript::Instance()) hub->OnLeaderboardReload.Connect(*this, [this] { AutoDestroy(); });
}

void LeaderboardRankPlayerScript::SetPlayerInfo(const backend::Profile& profile) {
  // AutoDestroy only hides the row, which stays in its list and can be filled again.
  if (profile.playerId.empty()) return AutoDestroy();
  ShowAvatar(playerProfilePic, profile, /*cached=*/false);
  ShowFlag(CountryFlag, CountryOf(profile));
}

void LeaderboardRankPlayerScript::SetStanding(int rank, const backend::LeaderboardEntry& entry) {
  PlayFabID = entry.playerId;
  const PlayfabConstants& session = *PlayfabConstants::Instance();
  const bool isOwn = PlayFabID == session.MyPlayfabID;
  SetStyle(isOwn ? theme::kChosenRow : theme::kRow);
  // A name in the entry wins. Without one, the player's own row takes the session's name and
  // others read "Guest".
  playerDisplayName.SetText(
      entry.displayName.value_or(isOwn ? session.PlayerName() : Caption("Guest", "অতিথি").Text()));
  playerCoinAmount.SetText(std::to_string(entry.value));
  RankNo.SetText(std::to_string(rank));
  // The medal and the number share one spot, so one gives way to the other. Both are set at each
  // call because a reused row may go from rank 3 to rank 4 and must then lose its medal.
  const bool hasMedal = rank >= 1 && rank <= kMedals;
  RankNo.SetActive(!hasMedal);
  medal.SetSprite(hasMedal ? Sprite(fmt::format("medals/{}", rank)) : Sprite());
}

LeaderboardRankPlayerScript& AddRankRow(Node& list) {
  return list.AddChild<LeaderboardRankPlayerScript>("rank_row", At({0, 0}, LeaderboardRankPlayerScript::kSize));
}

}  // namespace orlimar

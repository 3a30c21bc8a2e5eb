/*
 * Writes a leaderboard answer into a view by destroying the page's old rows and adding one for
 * each entry. A global answer also fills the podium, and a friends answer passes a name on to the
 * reminders. An empty answer changes nothing, so the page keeps what it showed.
 */
#include "lobby/hub/leaderboard/rebuilt_rank_lists.hpp"

#include "account/profile/faces.hpp"
#include "account/session.hpp"
#include "base/text.hpp"
#include "lobby/hub/figures.hpp"
#include "lobby/reminders/notification_manager.hpp"
#include "platform/device/preferences.hpp"

namespace orlimar {

void RebuiltRankLists::GlobalLeaderboardResult(const backend::Leaderboard& answer) {
  if (answer.empty()) return;
  Fill(view.global, answer);
  // An answer with fewer than three entries leaves the remaining places as they were.
  for (std::size_t i = 0; i < std::min(answer.size(), view.podium.size()); ++i) {
    view.podium[i].top3RankPlayerMoneyAmount.SetText(PodiumAmount(answer[i].value));
    ShowAvatar(view.podium[i].top3RankPlayerAvatar, answer[i].profile, /*cached=*/false);
  }
}

void RebuiltRankLists::FriendsLeaderboardResult(const backend::Leaderboard& answer) {
  if (answer.empty()) return;
  // NameTopFriend may read the second entry, so it needs at least two.
  if (answer.size() > 1) NameTopFriend(answer);
  Fill(view.friends, answer);
}

void RebuiltRankLists::NameTopFriend(const backend::Leaderboard& answer) const {
  // When the player leads the list, the runner-up is named instead, so that the reminder is about
  // somebody else.
  const auto& top = answer[answer[0].playerId == PlayfabConstants::Instance()->MyPlayfabID ? 1 : 0];
  if (!top.displayName) return;
  // The first word in capitals: "Blue Fox" becomes "BLUE". It is stored in the preferences even
  // when there is no manager to tell.
  const std::string name = ToUpper(Split(*top.displayName, ' ').front());
  if (const auto reminders = NotificationManager::Instance()) reminders->TopRankedFriendName = name;
  view.dialog.Use<Preferences>().SetString(NotificationManager::TOP_RANKED_FRIEND_NAME, name);
}

void RebuiltRankLists::Fill(const RankPage& page, const backend::Leaderboard& answer) {
  page.note.SetActive(false);
  page.retry.SetActive(false);
  const auto rows = CreatePlayerRankPanel(static_cast<int>(answer.size()), page);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Positions count from 0 and ranks from 1.
    rows[i]->SetStanding(answer[i].position + 1, answer[i]);
    ShowAvatar(rows[i]->playerProfilePic, answer[i].profile, /*cached=*/false);
    ShowFlag(rows[i]->CountryFlag, CountryOf(answer[i].profile));
  }
  HideGarbadgeValueInPanel(page);
}

// Row pointers from an earlier call for the same page must not be used after this one.
std::vector<LeaderboardRankPlayerScript*> RebuiltRankLists::CreatePlayerRankPanel(int total, const RankPage& page) {
  page.list.content.DestroyChildren();
  std::vector<LeaderboardRankPlayerScript*> rows;
  for (int i = 0; i < total; ++i) rows.push_back(&AddRankRow(page.list.content));
  page.list.ScrollTo(0);
  return rows;
}

// A row counts as blank while its name reads kBlankName, so this has to run after the rows are
// filled. The cast relies on the list holding nothing but rank rows.
void RebuiltRankLists::HideGarbadgeValueInPanel(const RankPage& page) {
  for (Node* child : page.list.content.Children()) {
    auto& row = static_cast<LeaderboardRankPlayerScript&>(*child);
    if (row.playerDisplayName.Text() != LeaderboardRankPlayerScript::kBlankName) continue;
    row.SetActive(false);
    page.retry.SetActive(true);
  }
}

}  // namespace orlimar

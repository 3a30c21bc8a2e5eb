/*
 * Keeps one row per friend and decides which rows are visible and in what order. Rows are filled
 * from the session's friend records in InitializeFriendList, or from the friends' leaderboard
 * after a press of the refresh button. Statuses then pass through UpdateFriendList, which colours
 * the lights, and FriendsToInvite, which filters and sorts, before ShowOnly applies the result. A
 * change in the table's members runs that path again, so a friend who takes a seat drops out of
 * the list.
 */
#include "matchmaking/friends/friend_info_script.hpp"

#include <algorithm>

#include "account/login/authentication.hpp"
#include "account/profile/leaderboard.hpp"
#include "services/presence/online_status_manager.hpp"
#include "services/sound/audio_manager.hpp"
#include "services/toast/toast.hpp"

namespace orlimar {
namespace {

constexpr int kMostFriends = 100;

bool IsBusy(StatusType status) {
  using enum StatusType;
  return status == MATCH_MAKING || status == GAME_PLAY_HAZARI_ONLINE || status == GAME_PLAY_NINE_CARD_ONLINE ||
         status == GAME_PLAY_ANDAR_BAHAR;
}

OnlineStatusManager& Presence() { return *OnlineStatusManager::Instance(); }

}  // namespace

// With A offline, B in the lobby, C in an online Hazari game and D already a member, the result is
// B, A. Within each group the incoming order is kept.
std::vector<std::string> FriendsToInvite(const std::vector<FriendData>& friends,
                                         const std::vector<std::string>& members) {
  std::vector<std::string> online;
  std::vector<std::string> offline;
  for (const FriendData& one : friends) {
    if (IsBusy(one.statusType) || std::ranges::count(members, one.friendId) > 0) continue;
    (one.statusType == StatusType::OFFLINE ? offline : online).push_back(one.friendId);
  }
  online.insert(online.end(), offline.begin(), offline.end());
  return online;
}

FriendInfoScript::FriendInfoScript(Node& node, FriendListView view, HostedTable& table)
    : Component(node), view(view), table(table) {
  HazariPlayfabAuthentication::Instance()->OnUpdateFriends.Connect(*this, [this] { InitializeFriendList(); });
  Presence().OnFriendsUpdate.Connect(*this, [this](const auto& friends) { UpdateFriendList(friends); });
  table.membersChanged.Connect(*this, [this] {
    // Before presence has delivered any friends the list is left alone, since an empty update
    // would hide every row built from the session's records.
    if (!Presence().Friends().empty()) UpdateFriendList(Presence().Friends());
  });
  WithClick(view.refresh).OnClick(*this, [this] { UpdateOnlineFriendInfo(); });
}

void FriendInfoScript::InitializeFriendList() {
  const PlayfabConstants& session = *PlayfabConstants::Instance();
  // Rows are rebuilt only when ids and records are there and equal in number; otherwise the
  // existing ones stay as they are.
  if (!session.MyFriendList.empty() && session.MyFriendList.size() == session.MyFriendListInfo.size()) {
    std::erase_if(rows, [&](const auto& row) {
      const bool gone = !session.MyFriendListInfo.contains(row.first);
      // Destroyed while the map still holds the handle, as erase_if drops the entry straight
      // after.
      if (gone) row.second->node.Destroy();
      return gone;
    });
    for (const auto& [id, record] : session.MyFriendListInfo) RowOf(id).InitializePlayerInfoInUI(record);
    ShowOnly(session.MyFriendList);
  }
  Presence().UpdateStatus(StatusType::MATCH_MAKING);
  if (!Presence().Friends().empty()) UpdateFriendList(Presence().Friends());
}

void FriendInfoScript::UpdateFriendList(const std::vector<FriendData>& friends) {
  for (const FriendData& one : friends) {
    // Uses find and not RowOf, so a status without a row is logged and does not create a blank
    // one.
    if (const auto row = rows.find(one.friendId); row != rows.end()) {
      row->second->SetOnlineStatus(one.statusType);
    } else {
      LogError("{} Its like friend's id get from server data is not exists in game friendslist", one.friendId);
    }
  }
  ShowOnly(FriendsToInvite(friends, table.GetMembers()));
}

void FriendInfoScript::UpdateOnlineFriendInfo() {
  if (!IsLoggedInAndOnline(*this)) return ShowToast(Caption{"No internet !!", "ইন্টারনেট সংযোগ নেই!"});
  const auto readTime = [this](const backend::Leaderboard& board) {
    if (board.empty()) return;
    // The board is captured by value because the time may arrive after this callback has returned.
    CallBackend(*this, backend::GetServerTime{}, [this, board](backend::UnixTime now) { ShowBoard(board, now); });
  };
  PlayfabLeaderboard::Instance()->GetFriendsLeaderboard(
      kMostFriends, Guard(readTime), [] { LogDebug("567 failed to get friends"); }, backend::kTotalCoins);
}

// No profile carries a login stamp, so presence says who is online here too; whom it does not know is offline.
void FriendInfoScript::ShowBoard(const backend::Leaderboard& board, backend::UnixTime serverTime) {
  const std::vector<FriendData>& known = Presence().Friends();
  std::vector<FriendData> friends;
  for (const backend::LeaderboardEntry& entry : board) {
    if (entry.playerId == PlayfabConstants::Instance()->MyPlayfabID) continue;
    RowOf(entry.playerId).SetPlayerInfo(entry, serverTime);
    const auto found = std::ranges::find(known, entry.playerId, &FriendData::friendId);
    friends.push_back(found != known.end() ? *found : FriendData{entry.playerId});
  }
  UpdateFriendList(friends);
}

FriendInfo& FriendInfoScript::RowOf(const std::string& id) {
  // For a new id operator[] inserts an empty handle, which the test below then fills through the
  // reference.
  Handle<FriendInfo>& row = rows[id];
  if (!row) {
    const FriendRowView built = BuildFriendRow(view.friendlistPanel.content);
    row = &built.row.AddComponent<FriendInfo>(built);
  }
  return *row;
}

void FriendInfoScript::ShowOnly(const std::vector<std::string>& ids) {
  bool anyone = false;
  for (const auto& [id, row] : rows) row->node.SetActive(std::ranges::count(ids, id) > 0);
  for (const std::string& id : ids) {
    if (!rows.contains(id)) continue;
    // Raising the rows one after another leaves them in the order of `ids`, with the last one
    // frontmost.
    rows.at(id)->node.BringToFront();
    anyone = true;
  }
  view.nobody.SetActive(!anyone);
}

}  // namespace orlimar

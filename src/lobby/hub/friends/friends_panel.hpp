#pragma once

#include <map>

#include "lobby/hub/friends/friend_row.hpp"
#include "lobby/hub/friends/friends_view.hpp"

namespace orlimar {

// The player's friends, those online first. It sits on the view's dialog, and listens only while that is shown.
class PlayfabFriendsInfo : public Singleton<PlayfabFriendsInfo> {
 public:
  PlayfabFriendsInfo(Node& node, FriendsView view);

  void ShowOnlineFrinedsPanel();
  void HidenlineFrinedsPanel();

  // Builds the rows from the session's friends.
  void InitializeFriendList();
  // Orders the rows by these statuses, and hides those that have none.
  void UpdateFriendList(const std::vector<FriendData>& fndData);
  void ProblamaticInitialize(const std::vector<FriendData>& fndData);
  void DestroyFriendsPrefab();
  static bool IsOnline(StatusType status) { return status != StatusType::OFFLINE; }

  // Raise it to remove every FriendsMockScript.
  Signal<> OnOnlineFriendReload;

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.clear(); }

  void AddRow(const PlayfabFnd& record);
  void Challenge(const OnlineFriendMock& row);
  void ShowLoginPrompt(bool shown);
  void ExplainEmptyList();

  FriendsView view;
  std::map<std::string, OnlineFriendMock*> myAllfriendListObj;
  std::vector<Subscription> subscriptions;
  Tween slide;
};

}  // namespace orlimar

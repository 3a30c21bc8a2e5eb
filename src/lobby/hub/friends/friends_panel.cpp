/*
 * Keeps a drawer's list of friends in step with the session's records and with live statuses.
 * Records create the rows, and a map by friend id then lets each batch of statuses update, order
 * and hide those rows without a rebuild. Enabling the node subscribes to both sources and catches
 * up, and disabling it drops the subscriptions. Opening and closing share one tween, and the node
 * is switched off when the closing slide ends.
 */
#include "lobby/hub/friends/friends_panel.hpp"

#include <algorithm>

#include "account/back_key.hpp"
#include "account/invitations/table_cost_panel.hpp"
#include "account/login/authentication.hpp"
#include "account/login/social_login.hpp"
#include "platform/device/preferences.hpp"
#include "services/analytics/custom_event_sys.hpp"
#include "services/presence/online_status_manager.hpp"

namespace orlimar {
namespace {

constexpr Vec2 kShownAt{-245, 0};
// Measured from the right edge of the screen to the drawer's centre. Half of the 470 width is 235,
// so -245 leaves a gap of 10 and 347 puts the whole drawer 112 past the edge.
constexpr Vec2 kAwayAt{347, 0};
constexpr float kDimmed = 0.5f;
constexpr float kSlideInSeconds = 0.5f;
constexpr float kDimSeconds = 0.35f;
constexpr float kSlideOutSeconds = 0.4f;
constexpr float kUndimSeconds = 0.25f;

}  // namespace

PlayfabFriendsInfo::PlayfabFriendsInfo(Node& node, FriendsView view) : Singleton(node), view(view) {
  // Starts in the closed pose, so the first opening has somewhere to slide from.
  view.dialog.dimmer.SetOpacity(0);
  view.dialog.panel.SetAnchoredPosition(kAwayAt);
  view.close.OnClick(*this, [this] { HidenlineFrinedsPanel(); });
  PressOnBackKey(view.dialog, view.close);

  Button& online = view.onlineFriendsButton;
  Button& all = view.allFriendsButton;
  online.OnClick(*this, [&online, &all] { ShowChosenTab(online, all); });
  all.OnClick(*this, [&online, &all] { ShowChosenTab(all, online); });
  ShowChosenTab(all, online);

  view.signIn.OnClick(*this, [this] {
    CustomEventSys::FacebookLoginButtonEvent("facebook_login_button_click");
    FacebookLogInByButton::Instance()->FaceBookLogInByButtonFunc();
    ShowLoginPrompt(false);
  });
}

void PlayfabFriendsInfo::OnEnable() {
  subscriptions.push_back(
      HazariPlayfabAuthentication::Instance()->OnUpdateFriends.Subscribe([this] { InitializeFriendList(); }));
  subscriptions.push_back(OnlineStatusManager::Instance()->OnFriendsUpdate.Subscribe(
      [this](const std::vector<FriendData>& statuses) { UpdateFriendList(statuses); }));
  // A change of connection affects just the wording of the note. The rows stay as they are.
  subscriptions.push_back(Use<BackendClient>().onlineChanged.Subscribe([this](bool) { ExplainEmptyList(); }));
  // It has heard nothing while it was hidden.
  InitializeFriendList();
}

void PlayfabFriendsInfo::ShowOnlineFrinedsPanel() {
  ShowLoginPrompt(PlayfabConstants::Instance()->IsGuest() &&
                  !Use<Preferences>().HasKey(PlayfabConstants::AddedFriendAsAGuestKey));
  node.SetActive(true);
  // A closing slide that is still running would reach its last step and switch off the node that
  // was just shown.
  slide.Kill();
  slide = Sequence(*this)
              .Join(MoveAnchoredTo(view.dialog.panel, kShownAt, kSlideInSeconds))
              .Join(FadeTo(view.dialog.dimmer, kDimmed, kDimSeconds));
}

void PlayfabFriendsInfo::HidenlineFrinedsPanel() {
  slide.Kill();
  slide = Sequence(*this)
              .Join(MoveAnchoredTo(view.dialog.panel, kAwayAt, kSlideOutSeconds))
              .Join(FadeTo(view.dialog.dimmer, 0, kUndimSeconds))
              .OnComplete([this] { node.SetActive(false); });
}

void PlayfabFriendsInfo::ShowLoginPrompt(bool shown) {
  view.showLoginPanel.SetActive(shown);
  view.lists.SetActive(!shown);
}

void PlayfabFriendsInfo::InitializeFriendList() {
  const PlayfabConstants& session = *PlayfabConstants::Instance();
  // Rows are rebuilt only when there are as many records as listed friends. With 5 ids and 3
  // records the present rows stay, and the statuses below are still applied to them.
  if (session.MyFriendListInfo.size() == session.MyFriendList.size()) {
    DestroyFriendsPrefab();
    for (const auto& [id, record] : session.MyFriendListInfo) AddRow(record);
    view.friendlistPanel.ScrollTo(0);
  }
  OnlineStatusManager& presence = *OnlineStatusManager::Instance();
  if (presence.IsConnected()) presence.UpdateStatus(StatusType::LOBBY);
  UpdateFriendList(presence.Friends());
}

void PlayfabFriendsInfo::AddRow(const PlayfabFnd& record) {
  auto& row = view.friendlistPanel.content.AddChild<OnlineFriendMock>("friend_row", At({0, 0}, FriendRow::kSize));
  row.PlayfabID = record.PlayfabID;
  row.CoinTextHandler(record.CoinAmount);
  row.InitializePlayerInfoInUI(record);
  // The button belongs to the row it captures, so the reference is good for as long as the button
  // can be pressed.
  row.ChallengeButton.OnClick(*this, [this, &row] { Challenge(row); });
  myAllfriendListObj[record.PlayfabID] = &row;
}

void PlayfabFriendsInfo::UpdateFriendList(const std::vector<FriendData>& fndData) {
  // A copy, because the partition reorders it. It keeps the given order within each group: offline
  // A, online B, offline C, online D becomes B, D, A, C.
  std::vector<FriendData> ordered = fndData;
  std::ranges::stable_partition(ordered, IsOnline, &FriendData::statusType);
  // Hiding all rows first means that a friend missing from this batch drops out without a separate
  // search.
  for (const auto& [id, row] : myAllfriendListObj) row->SetActive(false);
  for (const FriendData& status : ordered) {
    const auto found = myAllfriendListObj.find(status.friendId);
    // A status may name someone who has no row, for example while records are incomplete.
    if (found == myAllfriendListObj.end()) continue;
    OnlineFriendMock& row = *found->second;
    row.SetOnlineStatus(status.statusType);
    row.SetActive(true);
    // Done for each row in turn, so the order among the rows follows the order of this loop.
    row.BringToFront();
  }
  // Comes last because the note depends on which rows are now visible.
  ExplainEmptyList();
}

// The rebuild applies the presence manager's own statuses, so the given ones must follow it to
// have the last word.
void PlayfabFriendsInfo::ProblamaticInitialize(const std::vector<FriendData>& fndData) {
  InitializeFriendList();
  UpdateFriendList(fndData);
}

// The map holds plain pointers to rows that the list's content owns. Both are emptied together, or
// later statuses would reach destroyed rows.
void PlayfabFriendsInfo::DestroyFriendsPrefab() {
  view.friendlistPanel.content.DestroyChildren();
  myAllfriendListObj.clear();
}

// The order of the tests sets the priority. A visible row removes the note, and being offline
// outranks having no friends. Rows that exist but are all hidden mean that no status has matched
// them yet, so the note says to wait.
void PlayfabFriendsInfo::ExplainEmptyList() {
  if (std::ranges::any_of(view.friendlistPanel.content.Children(), &Node::IsActive)) {
    view.note.SetActive(false);
  } else if (!Use<BackendClient>().IsOnline()) {
    view.note.SayOffline();
  } else if (myAllfriendListObj.empty()) {
    view.note.Say("icons/add_friend", {"No friends to show. Add a player at an online table to fill this list.",
                                       "দেখানোর মতো বন্ধু নেই। অনলাইন টেবিলের খেলোয়াড়দের বন্ধু করুন।"});
  } else {
    view.note.SayWaiting({"Looking for your friends…", "বন্ধুদের খোঁজা হচ্ছে…"});
  }
}

void PlayfabFriendsInfo::Challenge(const OnlineFriendMock& row) {
  SetTableCoinScript::Instance()->OpenToChallenge(row.PlayfabID, row.PlayerName.Text());
  HidenlineFrinedsPanel();
  // Takes the drawer away at once. The slide alone would keep it up for another 0.4 seconds.
  node.SetActive(false);
}

}  // namespace orlimar

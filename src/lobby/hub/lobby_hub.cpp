/*
 * Puts the lobby's panels together: it builds each view, adds the component that drives it and
 * connects the lobby button or signal that opens it. The profile and leaderboard views come first
 * because the hub component is given widgets from both. The hub in turn comes before the
 * components that look it up through PlayFabScript::Instance().
 */
#include "lobby/hub/lobby_hub.hpp"

#include "lobby/hub/backend_hub.hpp"
#include "lobby/hub/friends/friends_panel.hpp"
#include "lobby/hub/leaderboard/leaderboard_screen.hpp"
#include "lobby/hub/login_panel.hpp"
#include "lobby/hub/profile/name_panel.hpp"
#include "lobby/hub/profile/profile_panel.hpp"
#include "lobby/hub/shop/shop_screen.hpp"
#include "lobby/lobby_ui_manager.hpp"
#include "services/sound/audio_manager.hpp"

namespace orlimar {
namespace {

void AddHub(LobbyUIManager& lobby, const ProfileView& profile, const LeaderboardView& ranking) {
  // The player's name, picture and frame appear in several panels, so the hub gets a list of
  // widgets for each. A new widget that shows one of them has to be added to its list here.
  auto& hub = lobby.node.AddComponent<PlayFabScript>(
      OwnWidgets{.smallPlayerName = lobby.view.playerName,
                 .fullNames = {&profile.name, &ranking.leaderboardPlayerName},
                 .pictures = {&lobby.view.picture, &profile.portrait.picture, &ranking.leaderboardPlayerProfilePic},
                 .frames = {&lobby.view.frame, &profile.portrait.frame},
                 .editPlayerNameText = profile.nameInput,
                 .playerProfileUpdateDoneButton = profile.done,
                 .forGuests = {&lobby.view.signIn, &profile.signIn, &ranking.leaderBoardFacebookLogInButton}});
  // Signals run both ways: the hub tells the lobby about a repaired balance and a spin time it has
  // read, and the wheel hands the time of a new spin to the hub.
  hub.balanceRepaired.Connect(lobby, [&lobby] { lobby.CoinTextUpdateFromServer(); });
  hub.spinTimeRead.Connect(lobby, [&lobby] { lobby.wheel.UpdateWheelTimer(); });
  lobby.wheel.OnWheelSpin.Connect(hub, [&hub](const std::string& time) { hub.SetSpinTime(time); });
  WithClick(lobby.view.signIn).OnClick(hub, [&hub] { hub.ShowFbLoginPanel(); });
}

void AddFriends(LobbyUIManager& lobby) {
  const FriendsView view = BuildFriendsView(lobby.view.friendsHolder);
  // The component is attached to its own dialog, whereas the profile, leaderboard and name
  // components sit on the lobby's node.
  auto& friends = view.dialog.AddComponent<PlayfabFriendsInfo>(view);
  WithClick(lobby.view.friends).OnClick(friends, [&friends] { friends.ShowOnlineFrinedsPanel(); });
}

void AddShop(LobbyUIManager& lobby) {
  const ShopView view = BuildShopView(lobby.node);
  auto& shop = view.dialog.AddComponent<ShopUIManager>(view);
  lobby.view.shop.OnClick(shop, [&shop] { shop.ShowStorePanel(); });
}

}  // namespace

void AddLobbyHub(LobbyUIManager& lobby) {
  Node& root = lobby.node;
  const ProfileView profileView = BuildProfileView(root);
  const LeaderboardView rankingView = BuildLeaderboardView(root);
  // Must stay ahead of PlayerProfileUISet, which subscribes to the hub as soon as it is enabled
  // and does not check that there is one.
  AddHub(lobby, profileView, rankingView);

  auto& profile = root.AddComponent<PlayerProfileUISet>(profileView);
  WithClick(lobby.view.profile).OnClick(profile, [&profile] { profile.ShowPlayerProfilePanel(); });
  auto& ranking = root.AddComponent<LeaderboardScreen>(rankingView);
  WithClick(lobby.view.ranking).OnClick(ranking, [&ranking] { ranking.ShowLeaderboardPanel(); });
  auto& naming = root.AddComponent<NamePanel>(BuildNameView(root));
  // No lobby button opens this panel; the lobby's doors ask for it by signal.
  lobby.doors.namePanelWanted.Connect(naming, [&naming] { naming.ShowNamePanel(); });

  AddFriends(lobby);
  AddShop(lobby);
  // Needs no connection here, because the panel registers itself with the LanguageSelectionScript.
  AddLoginPanel(root);
}

}  // namespace orlimar

/*
 * Puts together the one matchmaking screen that the session's flags ask for. The frame and
 * MatchMakingUiManager are common to the modes and come first, because the components added
 * afterwards hold references to them. Each mode then adds its view, the component that runs it and
 * a RoomConnectionHandler.
 */
#include "matchmaking/matchmaking_scene.hpp"

#include "account/session.hpp"
#include "kit/online/room_connection_handler.hpp"
#include "matchmaking/friends/friend_info_script.hpp"
#include "matchmaking/friends/match_making_game_group.hpp"
#include "matchmaking/private/private_table_match_making.hpp"
#include "matchmaking/random/match_maker.hpp"

namespace orlimar {
namespace {

void AddRandomSearch(Node& root, const ScreenFrame& frame, MatchMakingUiManager& screen) {
  // The slots come before MatchMaker, which reports found players to them and listens to their
  // countdown.
  auto& slots = root.AddComponent<MatchMakingScript>(BuildSearchView(frame), screen);
  root.AddComponent<MatchMaker>(screen, slots);
  // Only the random search hands the handler a way out, the made-up match.
  root.AddComponent<RoomConnectionHandler>([&screen] { screen.LoadOfflineGameScene(); });
}

void AddFriendsTable(Node& root, const ScreenFrame& frame, MatchMakingUiManager& screen) {
  const WaitingRoomView view = BuildWaitingRoomView(frame, {"Play with Friends", "বন্ধুদের সাথে খেলুন"});
  auto& table = root.AddComponent<MatchMakingGameGroup>(screen, view);
  root.AddComponent<FriendInfoScript>(BuildFriendListView(view.shelf), table);
  root.AddComponent<RoomConnectionHandler>();
}

void AddPrivateTable(Node& root, const ScreenFrame& frame, MatchMakingUiManager& screen) {
  const WaitingRoomView view = BuildWaitingRoomView(frame, {"Private Table", "প্রাইভেট টেবিল"});
  root.AddComponent<PrivateTableMatchMaking>(screen, view, BuildTableCodeView(view.shelf));
  root.AddComponent<RoomConnectionHandler>();
}

}  // namespace

void BuildMatchMakingScene(Node& root) {
  const PlayfabConstants& session = *PlayfabConstants::Instance();
  // A private table has both flags set, so IsRandomMatchMaking alone doesn't mean a random search.
  // With it unset the result is a friends' table, whatever IsPrivateTable says.
  const bool random = session.IsRandomMatchMaking && !session.IsPrivateTable;
  const ScreenFrame frame = BuildScreenFrame(root);
  auto& screen = root.AddComponent<MatchMakingUiManager>(frame, random);
  if (random) return AddRandomSearch(root, frame, screen);
  session.IsRandomMatchMaking ? AddPrivateTable(root, frame, screen) : AddFriendsTable(root, frame, screen);
}

}  // namespace orlimar

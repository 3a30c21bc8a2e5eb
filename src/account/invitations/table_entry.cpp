/*
 * Writes the match settings into the session and then loads the matchmaking scene, in that order
 * so that the scene finds them ready.
 */
#include "account/invitations/table_entry.hpp"

#include "account/session.hpp"
#include "base/text.hpp"
#include "services/scenes/scene_loader.hpp"

namespace orlimar {
namespace {

PlayfabConstants& Session() { return *PlayfabConstants::Instance(); }

void Choose(TableChoice table) {
  Session().TableAmount = table.cost;
  Session().OnlineGameType = table.gameType;
  Session().SetProfileGameProfilSystemForFriendlyMatch();
}

void EnterMatchMaking(bool privateTable) {
  Session().IsRandomMatchMaking = privateTable;
  Session().IsPrivateTable = privateTable;
  SceneLoader::Instance()->LoadMatchMakingScene();
}

}  // namespace

void EnterFriendsTable(TableChoice table) {
  Choose(table);
  EnterMatchMaking(false);
}

void CreatePrivateTable(TableChoice table) {
  Choose(table);
  Session().IsCreateTable = true;
  EnterMatchMaking(true);
}

void JoinPrivateTable(const std::string& code) {
  // Codes are upper-cased, so "ab12cd" becomes "AB12CD". Choose is not called: joining leaves the
  // session's cost and game type as they were.
  Session().RoomId = ToUpper(code);
  Session().IsCreateTable = false;
  EnterMatchMaking(true);
}

}  // namespace orlimar

#pragma once

#include "matchmaking/hosted/hosted_table.hpp"
#include "matchmaking/private/table_code_view.hpp"

namespace orlimar {

// A private table: the room is named by a code that its creator passes on. A joiner learns the game and its cost
// inside the room.
class PrivateTableMatchMaking : public Singleton<PrivateTableMatchMaking, HostedTable> {
 public:
  PrivateTableMatchMaking(Node& node, MatchMakingUiManager& screen, WaitingRoomView view, TableCodeView codeView);

  // A new code of six characters, without those that are easily mistaken: I, O and 0.
  static std::string GetRoomName(Random& random);

 private:
  void SyncGameInfo(const std::string& gameType, int gameCost);
  void GenerateSharableLink();
  void ShareButtonOnClick();
  void OnCopyButtonClick();

  TableCodeView codeView;
};

}  // namespace orlimar

#pragma once

#include "lobby/doors/arena.hpp"
#include "lobby/doors/offline_panels.hpp"
#include "lobby/lobby_view.hpp"

namespace orlimar {

// The way into every game, each under its own rule. No door takes coins: the tables charge their own fees.
class GameDoors : public Component {
 public:
  // An online door notes these for the matchmaking, and for the winnings that the next lobby shows.
  static constexpr char playerInitialBalanceKey[] = "PlayerInitialBalance";
  static constexpr char lastPlayedGame[] = "LastPlayedGame";
  static constexpr char gameToLoadKey[] = "gameToLoad";

  GameDoors(Node& root, const LobbyView& view);

  void OnHazariButtonClick() { OpenArena(hazariArena, doors.hazari); }
  void NinecardButtonClick() { OpenArena(nineCardArena, doors.nineCard); }
  static void OnTeenPattieButtonClick();
  static void OnPokerButtonClick();
  static void OnRummyButtonClick();
  void AndarBaharButtonClick();
  void ShowPrivateTableWindow();

  // The big door of the game last entered online, or null.
  const Node* LastPlayedDoor() const;

  // The online doors stay shut until the server's balance has been read in this lobby.
  bool coinAndProfileSync = false;
  // A guest has to choose a name first.
  Signal<> namePanelWanted;

 private:
  void OpenArena(Arena& arena, Button& door);
  void EnterOnlineTable(const GameProfileButton& item);
  // True, after asking for a name, if the player still has a guest's.
  bool AsksForName() const;
  bool IsOnline() const;
  bool IsLoggedIn() const;

  DoorsView doors;
  Button& privateTable;
  Arena& hazariArena;
  Arena& nineCardArena;
  OfflineGamePanel& offlinePanel;
  NoInternetPanel& noInternet;
};

}  // namespace orlimar

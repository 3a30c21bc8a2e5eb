/*
 * Decides whether a click on a lobby door lets the player in, and if it does, notes what the next
 * scene needs and loads it. The two big doors open an arena, whose chosen table comes back through
 * tableChosen to EnterOnlineTable. Teen Patti, Poker and Rummy ask just for the balance, while
 * Andar Bahar and the private table also need a connection, a login and the synced account. The
 * checks run one after another and the first to fail gives the answer: a toast, the request for a
 * name or the no-internet panel.
 */
#include "lobby/doors/game_doors.hpp"

#include "account/coins/coin_system.hpp"
#include "account/invitations/private_table.hpp"
#include "account/session.hpp"
#include "base/text.hpp"
#include "platform/backend/backend_client.hpp"
#include "platform/device/preferences.hpp"
#include "services/game_constants.hpp"
#include "services/profiles/environment_profiles.hpp"
#include "services/services.hpp"

namespace orlimar {
namespace {

struct Refusal {
  const char* english;
  const char* bangla;
};

constexpr Refusal kWaitForSync{"Wait For Profile Sync !!", "প্রোফাইল সিঙ্ক হওয়া পর্যন্ত অপেক্ষা করুন!"};
constexpr Refusal kNotLoggedIn{"Trying to profile sync. Try again later.", "প্রোফাইল সিঙ্ক হচ্ছে। একটু পরে চেষ্টা করুন।"};
constexpr Refusal kSignInFirst{"Login To Facebook !!", "আগে সাইন ইন করুন!"};
constexpr Refusal kNotEnough{"Not enough balance.", "যথেষ্ট কয়েন নেই।"};
// The amount is written out in both languages, while the doors that show this test
// entry::kTeenPatti and entry::kPoker, so a change to either constant has to be matched here.
constexpr Refusal kNeedsMinimum{"Not enough balance. Need minimum 5000 coin.", "যথেষ্ট কয়েন নেই। অন্তত ৫০০০ কয়েন লাগবে।"};

constexpr float kBounceSeconds = 0.1f;
constexpr float kBigDoorDip = 0.6f / 0.7f;
constexpr float kSmallDoorDip = 0.7f / 0.8f;
constexpr float kButtonDip = 0.9f;

void Refuse(const Refusal& why) { ShowToast(Caption(why.english, why.bangla).Text()); }

// Shrinks the button to the given share of full size and back, 0.2 seconds in all. It returns the
// tween so that a caller can hang the next step on its end.
Tween Bounce(Node& button, float dip) {
  return Sequence(button).Append(ScaleTo(button, dip, kBounceSeconds)).Append(ScaleTo(button, 1, kBounceSeconds));
}

bool CanAfford(int coins) { return CoinSystem::Instance()->HasEnoughBalance(coins); }

void SendingMatchStartEvent(const std::string& eventName) {
  LogEvent(eventName, "total_coin", CoinSystem::Instance()->GetBalance());
}

// The event goes out before the scene loads, so it carries the balance the player had at the door.
void Enter(const char* eventName, const char* sceneName) {
  SendingMatchStartEvent(eventName);
  SceneLoader::Instance()->LoadGameScene(sceneName);
}

}  // namespace

// Members are initialised in the order the header declares them, so doors has to stay ahead of the
// arenas, which are handed its buttons.
GameDoors::GameDoors(Node& root, const LobbyView& view)
    : Component(root),
      doors(view.doors),
      privateTable(view.privateTable),
      hazariArena(root.AddComponent<Arena>(GameType::HAZARI, doors.hazari)),
      nineCardArena(root.AddComponent<Arena>(GameType::NINE_CARD, doors.nineCard)),
      offlinePanel(root.AddComponent<OfflineGamePanel>()),
      noInternet(root.AddComponent<NoInternetPanel>()) {
  WithClick(doors.hazari).OnClick(*this, [this] { OnHazariButtonClick(); });
  WithClick(doors.nineCard).OnClick(*this, [this] { NinecardButtonClick(); });
  WithClick(doors.teenPatti).OnClick(*this, OnTeenPattieButtonClick);
  WithClick(doors.poker).OnClick(*this, OnPokerButtonClick);
  WithClick(doors.rummy).OnClick(*this, OnRummyButtonClick);
  WithClick(doors.andarBahar).OnClick(*this, [this] { AndarBaharButtonClick(); });
  WithClick(privateTable).OnClick(*this, [this] { ShowPrivateTableWindow(); });
  WithClick(view.offline).OnClick(*this, [this] { offlinePanel.ShowOfflineGamePanel(); });
  // One handler serves both arenas, since the chosen item carries its own game type.
  for (Arena* arena : {&hazariArena, &nineCardArena}) {
    arena->tableChosen.Connect(*this, [this](const GameProfileButton& item) { EnterOnlineTable(item); });
  }
}

// Offline, a guest is not asked for a name and the arena still opens. The missing connection is
// met in EnterOnlineTable, which can then offer the chosen game offline.
void GameDoors::OpenArena(Arena& arena, Button& door) {
  Bounce(door, kBigDoorDip);
  if (IsOnline() && AsksForName()) return;
  arena.Open();
}

void GameDoors::EnterOnlineTable(const GameProfileButton& item) {
  // Offline the click sounds at once. Online it waits until the login and the sync have been
  // checked, so a table refused there makes no click.
  if (!IsOnline()) PlayClick();
  if (!IsOnline() || !IsLoggedIn()) return noInternet.ShowNoInternetPanel(item.gameType);
  if (!coinAndProfileSync) return Refuse(kWaitForSync);

  PlayClick();
  GameProfileSystem& profiles = *GameProfileSystem::Instance();
  // The choice is stored before the balance is checked, so the profile keeps it even if the player
  // cannot afford the table.
  profiles.SetProfileEntryCost(item.gameType, item.tableType, item.entryCost);
  profiles.SetCurrentProfile(item.gameType, item.tableType);
  if (!CanAfford(item.entryCost)) return ShowToast("Not enough balance!", "Balance");

  const bool hazari = item.gameType == GameType::HAZARI;
  if (!hazari) profiles.GetCurrentGameProfile()->perHandCost = item.entryCost;
  EnvironmentProfileSystem::Instance()->SetCurrentGameEnvironment(hazari, item.entryCost);
  auto& preferences = Use<Preferences>();
  preferences.SetInt(playerInitialBalanceKey, CoinSystem::Instance()->GetBalance());
  // Each key has its own spelling of Nine Card, which its reader relies on.
  preferences.SetString(lastPlayedGame, hazari ? "Hazari" : "NineCard");
  preferences.SetString(gameToLoadKey, hazari ? "Hazari" : "Ninecard");
  // Cleared for both games, so nothing an earlier table stored under this key is left when the
  // matchmaking starts.
  preferences.DeleteKey(NineCardConstants::NINE_CARD_TABLE_COIN_SAVE_KEY);
  SceneLoader::Instance()->LoadMatchMakingScene();
}

// Compares with the spellings that EnterOnlineTable writes under lastPlayedGame. The "Ninecard" of
// the other key would not match here and would give null.
const Node* GameDoors::LastPlayedDoor() const {
  const std::string game = Use<Preferences>().GetString(lastPlayedGame);
  if (game == "Hazari") return &doors.hazari;
  return game == "NineCard" ? &doors.nineCard : nullptr;
}

void GameDoors::OnTeenPattieButtonClick() {
  if (!CanAfford(entry::kTeenPatti)) return Refuse(kNeedsMinimum);
  Enter("teen_pattie_match_start", scene::kTeenPatti);
}

void GameDoors::OnPokerButtonClick() {
  if (!CanAfford(entry::kPoker)) return Refuse(kNeedsMinimum);
  Enter("poker_match_start", scene::kPoker);
}

void GameDoors::OnRummyButtonClick() {
  if (!CanAfford(entry::kRummy)) return Refuse(kNotEnough);
  Enter("indian_rummy_match_start", scene::kRummy);
}

// Coins come before the connection here, so an offline player who is short of coins hears about
// the coins.
void GameDoors::AndarBaharButtonClick() {
  if (IsOnline() && AsksForName()) return;
  if (!CanAfford(entry::kAndarBahar)) {
    Bounce(doors.andarBahar, kSmallDoorDip).OnComplete([] { Refuse(kNotEnough); });
    return;
  }
  if (!IsOnline()) return noInternet.ShowNoInternetPanel(std::nullopt);
  if (!IsLoggedIn()) return Refuse(kNotLoggedIn);
  if (!coinAndProfileSync) return Refuse(kWaitForSync);
  // The scene loads when the bounce has ended, so the door is seen to move first.
  Bounce(doors.andarBahar, kSmallDoorDip).OnComplete([] { Enter("andarbahar_match_start", scene::kAndarBahar); });
}

void GameDoors::ShowPrivateTableWindow() {
  Bounce(privateTable, kButtonDip);
  if (AsksForName()) return;
  if (!IsOnline()) return noInternet.ShowNoInternetPanel(std::nullopt);
  if (IsLoggedIn() && coinAndProfileSync) return PrivateTable::Instance()->Show();
  // Reached when the login or the sync is missing. With no sync, a guest or a player who is not
  // logged in is told to sign in. A signed-in player whose sync is pending is told to wait, as is
  // one who is synced but no longer logged in.
  const bool needsSignIn = !coinAndProfileSync && (!IsLoggedIn() || PlayfabConstants::Instance()->IsGuest());
  Refuse(needsSignIn ? kSignInFirst : kWaitForSync);
}

bool GameDoors::AsksForName() const {
  const PlayfabConstants& session = *PlayfabConstants::Instance();
  // Both conditions must hold. A guest called "guest_7" is asked, whatever the case of the
  // letters, but a guest who has already chosen another name passes.
  if (!session.IsGuest() || !Contains(ToUpper(session.PlayerName()), "GUEST")) return false;
  namePanelWanted.Raise();
  return true;
}

bool GameDoors::IsOnline() const { return Use<BackendClient>().IsOnline(); }

bool GameDoors::IsLoggedIn() const { return Use<BackendClient>().IsLoggedIn(); }

}  // namespace orlimar

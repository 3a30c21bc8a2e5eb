/*
 * Runs a waiting room from the first connection to the load call that starts the match. The host
 * creates the named room while a guest tries to join it, and both announce their profile once
 * inside. Incoming profiles take rows in the roster, departures free them, and both end in
 * ShowRoster, which raises membersChanged. When the host presses play the room is closed, robots
 * are added if it is not full, and the load call goes out.
 */
#include "matchmaking/hosted/hosted_table.hpp"

#include <fmt/format.h>

#include "account/session.hpp"
#include "kit/online/random_bot_profile_generator.hpp"
#include "platform/device/preferences.hpp"
#include "services/sound/audio_manager.hpp"
#include "services/toast/toast.hpp"

namespace orlimar {
namespace {

constexpr double kTableJoinTimeout = 8;
constexpr double kHostLeftShown = 2;
constexpr int kMostCreations = 10;
constexpr int kLeastPeople = 2;
constexpr float kShinePause = 0.6f;

const MpConfig& ChosenGame(const Node& node) {
  const int chosen = PlayfabConstants::Instance()->OnlineGameType;
  // A type outside Configs falls back to the game saved in the preferences, or to Hazari if none
  // is saved.
  if (chosen >= 0 && chosen < std::ssize(Configs)) return Configs[chosen];
  return ConfigNamed(node.Use<Preferences>().GetString(kGameToLoadKey, kHazariRoom.name));
}

}  // namespace

HostedTable::HostedTable(Node& node, MatchMakingUiManager& screen, WaitingRoomView view, TableDescription description)
    : RoomSeeker(node, screen, ChosenGame(node)), description(std::move(description)), view(view) {
  // Needs `this->`, because the parameter of the same name has already been moved from.
  view.PlayButton.SetActive(this->description.isHost);
  view.guestPanel.SetActive(!this->description.isHost);
  WithClick(view.PlayButton).OnClick(*search, [this] { OnPlayButtonPressed(); });

  // TryCreateRoom counts before it calls, so ten creations are tried in all: the tenth failure
  // finds the counter at 10 and gives up.
  rooms.createRoomFailed.Connect(*search, [this](const std::string&) {
    roomCreateTrialCounter < kMostCreations
        ? TryCreateRoom()
        : GiveUp({"Room creation failed! try again later.", "টেবিল খোলা গেল না! একটু পরে চেষ্টা করুন।"});
  });
  rooms.joinRoomFailed.Connect(*search, [this](const std::string&) {
    GiveUp({"Room not found!", "টেবিলটি পাওয়া যায়নি!"});
  });
  rooms.joinedRoom.Connect(*search, [this] { OnJoinedRoom(); });
  // The newcomer was not there for the earlier announcements, so each player present repeats their
  // own.
  rooms.playerEntered.Connect(*search, [this](const RoomPlayer&) { Announce(me); });
  rooms.playerLeft.Connect(*search,
                           [this](const RoomPlayer& player, bool wasMaster) { OnPlayerLeft(player, wasMaster); });
  rooms.masterSwitched.Connect(*search, [this](const RoomPlayer&) {
    GiveUp({"Table leader left. going back to lobby", "টেবিলের প্রধান চলে গেছেন। লবিতে ফিরে যাচ্ছি"}, kHostLeftShown);
  });
}

void HostedTable::Start() {
  Use<Preferences>().SetString(kMultiplayerGameTypeKey, description.multiplayerGameType);
  CheckMaintenance();
}

int HostedTable::Cost() const { return config->CostOf(GameProfileSystem::Instance()->GetCurrentGameProfile()); }

void HostedTable::SetGameInfoText(const MpConfig& game, int cost) {
  // The room's name is a key that peers compare; the player reads the game's own name.
  SetCaption(view.gameText, game.IsHazari() ? Caption{"Hazari", "হাজারি"} : Caption{"Nine Card", "নাইন কার্ড"});
  SetCaption(view.infoText, Caption{"{} Coin", "{} কয়েন"}.With(cost));
  view.gameInfo.SetActive(true);
}

void HostedTable::TryCreateRoom() {
  ++roomCreateTrialCounter;
  rooms.CreateRoom(RoomOptions::Hidden(config->room, description.roomName));
}

void HostedTable::TryJoinRoom() {
  rooms.JoinRoom(description.roomName);
  // Covers a join that gets no answer, repeating it every 8 seconds until OnJoinedRoom stops the
  // watcher. A join that is refused goes to the joinRoomFailed handler instead.
  joinWatcher = After(kTableJoinTimeout, [this] { TryJoinRoom(); });
}

void HostedTable::OnJoinedRoom() {
  joinWatcher.Stop();
  SetCaption(view.ConnectingSpace, Caption{"Ready", "প্রস্তুত"});
  SetCaption(view.guestHint, Caption{"Waiting for the host to start", "হোস্ট শুরু করলেই খেলা শুরু হবে"});
  // Shortened before the first Announce, so later repeats carry the same short name.
  me.name = FirstWord(me.name);
  Announce(me);
}

void HostedTable::PlayerFound(const LobbyPlayer& player) {
  const std::optional<int> row = roster.Seat(player.playfabId);
  // Without a row nothing is drawn and membersChanged is not raised.
  if (!row) return;
  view.playerProfiles[*row]->SetPlayerInfo(player);
  ShowRoster();
}

void HostedTable::OnPlayerLeft(const RoomPlayer& player, bool wasMaster) {
  // When the master leaves, the masterSwitched handler shows its own message.
  if (!wasMaster) ShowToast(LeftTheRoom(player.FirstWord()));
  const std::optional<int> row = roster.Remove(player.BackendId());
  // Someone who left before their profile was seated has no row to clear.
  if (!row) return;
  view.playerProfiles[*row]->ResetOpponentInfo();
  ShowRoster();
}

void HostedTable::ShowRoster() {
  view.totalPLayerInGroupText.SetText(fmt::format("{}/{}", roster.Count(), kMaxPlayerCount));
  // Any change ends the running shine. The test below starts a new one only with a full roster and
  // play not yet pressed, so two never overlap.
  if (playButtonShine.IsActive()) {
    playButtonShine.Kill();
    // A last sweep, or the band of light would stay where it was.
    view.PlayButton.face.Shine();
  }
  if (roster.IsFull() && !playButtonClick) playButtonShine = view.PlayButton.face.ShineEvery(kShinePause);
  membersChanged.Raise();
}

void HostedTable::OnPlayButtonPressed() {
  if (playButtonClick) return;
  // Takes the smaller count, so both the room and the roster must hold two. Three people in the
  // room with one profile received gives 1, and the start is refused.
  if (std::min(roster.Count(), rooms.PlayerCount()) < kLeastPeople) {
    return ShowToast(Caption{"Need at least two player to start the match.", "খেলা শুরু করতে অন্তত দুজন খেলোয়াড় লাগবে।"});
  }
  playButtonClick = true;
  view.PlayButton.SetInteractable(false);
  view.backButton.SetInteractable(false);
  // Closed before robots are added, so that nobody joins while they take the free seats.
  rooms.SetOpen(false);
  // A room full of people needs neither robots nor the pause that follows them.
  if (rooms.CurrentRoom()->IsFull()) return rooms.Send(description.loadCall);
  StartRoutine(AddBotsToGame());
}

Routine HostedTable::AddBotsToGame() {
  const std::function<LobbyPlayer()> robot = [] { return RandomBotProfileGenerator::Instance()->GetBotProfile(); };
  co_await AddBots(robot);
  co_await Seconds(description.botsShownSeconds);
  rooms.Send(description.loadCall);
}

}  // namespace orlimar

/*
 * Shows the random search and keeps two records of it: the roster says who holds which slot, and
 * shown holds what each card displays. MatchMaker feeds in real profiles and bots by PlayerFound,
 * while the made-up match fills the cards directly, without the roster. JoinInRoom sets the
 * countdown, Update runs it down, and timeRanOut reports its end. Before an offline table loads,
 * its opponents must be in FakePlayerProfile, so that the same faces sit there.
 */
#include "matchmaking/random/match_making_script.hpp"

#include <cmath>

#include "base/random.hpp"
#include "kit/bots/fake_player_profile.hpp"
#include "platform/device/preferences.hpp"
#include "services/scenes/scene_loader.hpp"

namespace orlimar {
namespace {

constexpr int kHazariPrizeInFees = 3;
constexpr int kNineCardPotInFees = 4;
constexpr double kMadeUpCountdown = 15;
constexpr float kShortestFind = 0.1f;
constexpr float kLongestFind = 2.1f;
constexpr double kFullTableShown = 2;
constexpr int kLowestMadeUpLevel = 5;
constexpr int kHighestMadeUpLevel = 14;

}  // namespace

MatchMakingScript::MatchMakingScript(Node& node, SearchView view, MatchMakingUiManager& screen)
    : Singleton(node), view(view) {
  screen.madeUpMatchBegan.Connect(
      *this, [this](const std::string& game) { StartRoutine(PlayerFoundForFakeOnlineGame(game)); });
  // Otherwise a made-up match under way would still load its table after the player had gone back
  // to the lobby.
  screen.leaving.Connect(*this, [this] { StopAllRoutines(); });
}

void MatchMakingScript::Start() {
  MatchMakingUiSetup();
  Use<Preferences>().SetString(kMultiplayerGameTypeKey, kRandomMatch);
}

void MatchMakingScript::Update() {
  // Idle before JoinInRoom and again once time is up, so the signal comes once per countdown. It
  // also keeps the division below from running with a length of zero.
  if (remainingTime <= 0) return;
  remainingTime = std::max(remainingTime - DeltaTime(), 0.0);
  view.timeText.SetText(std::to_string(std::lround(remainingTime)));
  view.timeBar.SetFill(static_cast<float>(remainingTime / countdownSeconds));
  if (remainingTime <= 0) timeRanOut.Raise();
}

void MatchMakingScript::MatchMakingUiSetup() {
  const std::string gameToLoad = Use<Preferences>().GetString(kGameToLoadKey);
  const MpConfig& config = ConfigNamed(gameToLoad);
  // The table stays hidden, and is not set up, if the stored name isn't that of the configuration
  // found for it.
  view.table.SetActive(gameToLoad == config.GameName());
  if (!view.table.IsActive()) return;
  SetCaption(view.title, config.IsHazari() ? Caption{"Hazari", "হাজারি"} : Caption(&LangKeys::NINECARD));
  SetWinUptoAmountText(config);
  for (int slot = 0; slot < kMaxPlayerCount; ++slot) ShowOpponentAnim(slot);
}

void MatchMakingScript::SetWinUptoAmountText(const MpConfig& config) {
  const int cost = config.CostOf(GameProfileSystem::Instance()->GetCurrentGameProfile());
  // At a cost of 100 Hazari promises 300 and the other game 400 for each round.
  SetCaption(view.winUptoAmountText,
             config.IsHazari()
                 ? Caption{"Win Upto {}", "জিতুন সর্বোচ্চ {}"}.With(kHazariPrizeInFees * cost)
                 : Caption{"Win Upto {} Per Round", "প্রতি রাউন্ডে জিতুন সর্বোচ্চ {}"}.With(kNineCardPotInFees * cost));
}

void MatchMakingScript::JoinInRoom(double seconds) {
  countdownSeconds = remainingTime = seconds;
  view.connecting.SetActive(false);
  view.countdown.SetActive(true);
}

void MatchMakingScript::ShowOpponentAnim(int opponentNo) {
  // The checked access comes first: a slot out of range throws here, before the unchecked ones
  // below.
  shown.at(opponentNo).reset();
  view.cards[opponentNo]->ShowEmpty(Caption{"Player {}", "খেলোয়াড় {}"}.With(opponentNo + 1));
  view.cards[opponentNo]->picture.SetActive(false);
  view.reels[opponentNo]->Spin();
  SetCaption(view.status, Caption{"Looking for players", "খেলোয়াড় খোঁজা হচ্ছে"});
}

void MatchMakingScript::SetPlayerInfo(int playerNo, const LobbyPlayer& player) {
  view.reels[playerNo]->Stop();
  view.cards[playerNo]->picture.SetActive(true);
  view.cards[playerNo]->ShowPlayer(player);
  shown.at(playerNo) = player;
}

void MatchMakingScript::PlayerFound(const LobbyPlayer& player) {
  // Profiles are announced again whenever someone enters, so repeats are normal. Without this
  // check one could take a second slot or set off the coins again.
  if (roster.Lists(player.playfabId)) return;
  if (const std::optional<int> slot = roster.Seat(player.playfabId)) SetPlayerInfo(*slot, player);
  if (roster.IsFull()) view.animator.SetTrigger(kCoinAnimation);
}

void MatchMakingScript::RemovePlayer(const std::string& backendId) {
  // An id without a slot changes nothing; otherwise the card goes back to searching.
  if (const std::optional<int> slot = roster.Remove(backendId)) ShowOpponentAnim(*slot);
}

// Opponents are numbered without the player's own slot. With the player, A, a searching slot and B
// on show, A becomes opponent 0, a made-up one 1 and B 2.
void MatchMakingScript::SeatShownOpponents() {
  FakePlayerProfile& opponents = *FakePlayerProfile::Instance();
  // Generated before the loop, which then overwrites the entries of those on show and keeps the
  // rest for empty slots.
  opponents.GenenateFakeProfileForOnlineToOfflineGame();
  const std::string ownId = LocalLobbyPlayer().playfabId;
  int opponent = 0;
  for (int slot = 0; slot < kMaxPlayerCount && opponent < FakePlayerProfile::kOpponentCount; ++slot) {
    if (shown[slot] && shown[slot]->playfabId == ownId) continue;
    if (shown[slot]) {
      opponents.playerNameIndexs[opponent] = shown[slot]->name;
      opponents.playerImageIndexs[opponent] = shown[slot]->profilePic;
      opponents.playerLevels[opponent] = shown[slot]->xpLevel;
    } else {
      // FakePlayer counts opponents from 1, as 0 is the player, hence the + 1.
      SetPlayerInfo(slot, FakePlayer(opponent + 1));
    }
    ++opponent;
  }
}

// Takes the name by value, because the routine outlives the signal's argument across its waits.
Routine MatchMakingScript::PlayerFoundForFakeOnlineGame(std::string gameName) {
  FakePlayerProfile::Instance()->GenenateFakeProfileForOnlineToOfflineGame();
  JoinInRoom(kMadeUpCountdown);
  for (int slot = 0; slot < kMaxPlayerCount; ++slot) {
    SetPlayerInfo(slot, FakePlayer(slot));
    // Four waits of 0.1 to 2.1 seconds plus the 2 at the end come to 10.4 at most, so the table
    // loads before the countdown of 15 runs out.
    co_await Seconds(GetRandom().Between(kShortestFind, kLongestFind));
  }
  view.animator.SetTrigger(kCoinAnimation);
  co_await Seconds(kFullTableShown);
  SceneLoader::Instance()->LoadGameScene(ConfigNamed(gameName).OfflineSceneName);
}

LobbyPlayer MatchMakingScript::FakePlayer(int playerNo) {
  if (playerNo == 0) {
    LobbyPlayer me = LocalLobbyPlayer();
    me.name = FirstWord(me.name);
    return me;
  }
  FakePlayerProfile& opponents = *FakePlayerProfile::Instance();
  // Drawn once, so that the table shows the same.
  int& level = opponents.playerLevels.at(playerNo - 1);
  // Zero marks a level not yet drawn. The upper bound is exclusive, so the + 1 lets 14 come up.
  if (level == 0) level = GetRandom().Range(kLowestMadeUpLevel, kHighestMadeUpLevel + 1);
  return {.name = opponents.playerNameIndexs.at(playerNo - 1),
          .profilePic = opponents.playerImageIndexs.at(playerNo - 1),
          .xpLevel = level};
}

}  // namespace orlimar

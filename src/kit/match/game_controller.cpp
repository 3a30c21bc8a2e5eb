/*
 * Carries a match from deal to deal. DealGame shuffles and hands the game two ways back: a
 * finished game is recorded, saved and followed by the next deal or the end of the match, while a
 * dismissed one is dealt again without a record. The derived controller decides when the match is
 * over and works out the final score. Init must run before any of the file methods, because it
 * sets the path they share.
 */
#include "kit/match/game_controller.hpp"

#include "base/files.hpp"
#include "base/log.hpp"
#include "kit/match/game_analytics.hpp"
#include "kit/match/game_manager.hpp"
#include "kit/match/session_file.hpp"
#include "platform/device/folders.hpp"
#include "platform/telemetry/telemetry.hpp"
#include "services/profiles/game_profiles.hpp"

namespace orlimar {
namespace {

using namespace AnalyticsEventNames;

constexpr float kPauseAfterDismissal = 1;

const GameProfile* CurrentProfile() { return GameProfileSystem::Instance()->GetCurrentGameProfile(); }

// Hazari is judged by its entry cost and other games by their cost per hand. Without a current
// profile the table does not count as practice.
bool IsPracticeTable() {
  const GameProfile* profile = CurrentProfile();
  return profile && (profile->gameType == GameType::HAZARI ? profile->entryCost : profile->perHandCost) == 0;
}

bool IsPaidHazariTable() {
  const GameProfile* profile = CurrentProfile();
  return profile && profile->gameType == GameType::HAZARI && profile->entryCost != 0;
}

}  // namespace

GameController::GameController(Node& node, Game& game, std::string saveFilename)
    : Component(node), game(game), saveFilename(std::move(saveFilename)) {}

void GameController::Init(Players seats, Deck& tableDeck) {
  // A save name of "hazari" gives "hazari_sessionData.sav" in the data folder.
  sessionDataLocation = Use<Folders>().data / (saveFilename + "_sessionData.sav");
  players = std::move(seats);
  deck = &tableDeck;
  OnGameControllerInitialized();
}

void GameController::OnGameControllerInitialized() { DealGame(); }

void GameController::DealGame() {
  deck->ShuffleCards();
  // The number of finished games serves as the index of the new one, so the third deal has index
  // 2. The game keeps a pointer to gameDatas, so the vector must stay in place.
  game.Init(players, deck->Cards(), gameStarterIndex, static_cast<int>(gameDatas.size()), gameDatas,
            Guard([this](GameData finished) { OnCurrentGameCompleted(std::move(finished)); }),
            Guard([this] { onCurrentGameDismissed(); }));
}

void GameController::OnCurrentGameCompleted(GameData currentGameData) {
  // Recorded first, so that both the saved file and ProceedToNextGame take this game into account.
  gameDatas.push_back(std::move(currentGameData));
  SaveGamedatas();
  LogMatchEvent(IsPracticeTable() ? PRACTICE_LEAD_COMPLETE : LEAD_COMPLETE);
  ProceedToNextGame() ? ReInitializeGame() : FinishMatch();
}

void GameController::onCurrentGameDismissed() {
  // The next deal moves it on again.
  --gameStarterIndex;
  ClearCardPools(players);
  PromptGameDismissal(Guard([this] { After(kPauseAfterDismissal, [this] { ReInitializeGame(); }); }));
}

void GameController::ReInitializeGame() {
  // With four seats, starter 3 wraps to 0. After a dismissal, starter 0 has become -1 and comes
  // back here as 0.
  gameStarterIndex = (gameStarterIndex + 1) % static_cast<int>(players.size());
  DealGame();
}

void GameController::FinishMatch() {
  FinalScoreCalculation();
  const bool practice = IsPracticeTable();
  LogMatchEvent(practice ? PRACTICE_MATCH_COMPLETE : MATCH_COMPLETE);
  LogMatchEvent(practice ? PRACTICE_GAME_END : GAME_END);
  LogDebug("Match Ended");
  // The last game was saved like the others, so the file has to go, or a finished match could be
  // restored.
  RemoveSavedGameData();
}

void GameController::SaveGamedatas() {
  LogDebug("saving GameData");
  // Without a current profile this also returns early, and nothing is written.
  if (!IsPaidHazariTable()) return;
  const std::error_code error = WriteFileSafely(sessionDataLocation, EncodeGames(gameDatas));
  LogDebug("{}", error ? error.message() : "Gamedata Saved");
}

bool GameController::LoadGameData() {
  const std::optional<std::string> stored = ReadFile(sessionDataLocation);
  if (!stored) {
    LogDebug("No previously saved game data found. It will be a fresh start");
    return false;
  }
  std::optional<std::vector<GameData>> games = DecodeGames(*stored);
  if (!games) {
    Use<Telemetry>().ReportError("The match record " + sessionDataLocation.filename().string() + " is damaged");
    return false;
  }
  // Replaces the contents but keeps the vector itself, so a pointer the game already holds stays
  // good.
  gameDatas = std::move(*games);
  LogDebug("Previously saved gamedata found and restored");
  return true;
}

void GameController::RemoveSavedGameData() {
  std::error_code error;
  // A missing file is no error here: remove returns false and leaves the error code clear.
  if (std::filesystem::remove(sessionDataLocation, error)) LogDebug("Deleted");
  if (error) LogWarning("Cannot delete the match record: {}", error.message());
}

}  // namespace orlimar

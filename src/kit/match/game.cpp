/*
 * Runs one deal from the shuffled cards to its score. Init stores the match's state and deals,
 * StartGame goes through the betting pass if there is one, and each finished lead comes back
 * through OnRoundCompleted, which starts another or ends the game. The score goes to the
 * scoreboard first, and the controller hears of it when the scoreboard calls back. Init has to
 * come before everything else, since it sets the pointers that scoring reads.
 */
#include "kit/match/game.hpp"

#include "base/log.hpp"

namespace orlimar {
namespace {

constexpr float kClearPoolsDelay = 0.25f;
constexpr float kPauseAfterSkip = 1.25f;

}  // namespace

void ClearCardPools(const Players& players) {
  for (Player* player : players) {
    if (player->cardPool) player->cardPool->ResetPool({}, kClearPoolsDelay);
  }
}

Game::Game(Node& node, Handle<Round> round, Handle<Call> callSystem)
    : Component(node), round(std::move(round)), callSystem(std::move(callSystem)) {}

void Game::Init(Players seats, const Cards& shuffledCards, int starterIndex, int gameIndex,
                const std::vector<GameData>& finishedGames, GameCallback onFinished, Callback onDismissed) {
  players = std::move(seats);
  cards = &shuffledCards;
  gameStarterIndex = starterIndex;
  currentGameIndex = gameIndex;
  previousGameData = &finishedGames;
  gameFinishedCallback = std::move(onFinished);
  gameDismissCallback = std::move(onDismissed);
  previousRoundData.clear();
  currentGameData = {};
  OnGameInitialized();
}

void Game::OnGameInitialized() {
  DistributeCards();
  if (round) InitRound();
}

void Game::InitRound() {
  round->Init(previousRoundData, players, gameStarterIndex,
              Guard([this](RoundData finished) { OnRoundCompleted(std::move(finished)); }));
}

void Game::StartGame() {
  LogDebug("Starting Game ##########################");
  if (!callSystem) return StartRound();
  std::vector<IPlayerCall*> callers;
  // Each seat at a table with betting must also be an IPlayerCall, or this cast throws
  // std::bad_cast.
  for (Player* player : players) callers.push_back(&dynamic_cast<IPlayerCall&>(*player));
  callSystem->StartCallIteration(std::move(callers), currentGameIndex, Guard([this] { StartRound(); }));
}

void Game::OnRoundCompleted(RoundData roundData) {
  previousRoundData.push_back(std::move(roundData));
  if (!ProceedToNextRound()) return EndGame();
  // The winner leads next: if seat 2 took this lead, the next one starts at seat 2. This is the
  // game's own copy, so the controller's starter stays as it was.
  gameStarterIndex = previousRoundData.back().winnerPlayerIndex;
  InitRound();
  StartRound();
}

void Game::EndGame() {
  if (!CheckGameValidity()) return;
  const GameData* lastGame = previousGameData->empty() ? nullptr : &previousGameData->back();
  if (std::optional<GameData> record = CalculateScoreData(lastGame, previousRoundData)) {
    // In the other branch only the scores and extra data are filled in, and the names and images
    // stay empty as Init left them.
    currentGameData = std::move(*record);
  } else {
    currentGameData.scoreOfAllPlayers = CalculateScore(previousRoundData);
    currentGameData.extraDataOfAllPlayers = GetExtraScore();
  }
  ShowScoreboard(Guard([this] {
    // Taken out first: the next deal brings a new callback while this one runs.
    if (const GameCallback finished = std::exchange(gameFinishedCallback, {})) finished(currentGameData);
  }));
}

void Game::DismissGame() {
  if (const Callback dismissed = std::exchange(gameDismissCallback, {})) dismissed();
}

void Game::SkipGame() { StartRoutine(Skip()); }

Routine Game::Skip() {
  ClearCardPools(players);
  // The wait is 0.25 + 1.25 = 1.5 seconds, so the pools empty before the scoreboard comes. A lead
  // still in progress is not in previousRoundData and does not count.
  co_await Seconds(kClearPoolsDelay + kPauseAfterSkip);
  EndGame();
}

}  // namespace orlimar

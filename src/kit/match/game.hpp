#pragma once

#include "kit/match/call.hpp"
#include "kit/match/round.hpp"

namespace orlimar {

// One deal, played as a series of leads. The object is used again for each deal of the match.
class Game : public Component {
 public:
  using Callback = std::function<void()>;
  using GameCallback = std::function<void(GameData)>;

  // A table that runs its own loop needs no round, and one without betting no call system.
  explicit Game(Node& node, Handle<Round> round = {}, Handle<Call> callSystem = {});

  // Deals. The two lists are the controller's and are not copied: a later shuffle shows in ShuffledCards().
  void Init(Players seats, const Cards& shuffledCards, int starterIndex, int gameIndex,
            const std::vector<GameData>& finishedGames, GameCallback onFinished, Callback onDismissed);
  // Starts the first lead, after the betting pass if there is one. The table calls it when it is ready.
  virtual void StartGame();
  // Starts the next lead with this one's winner, or ends the game.
  void OnRoundCompleted(RoundData roundData);
  // Clears the table and scores the leads played so far.
  void SkipGame();

 protected:
  // Deals the cards and sets up the first lead. An override calls it first.
  virtual void OnGameInitialized();
  virtual void DistributeCards() = 0;
  virtual bool ProceedToNextRound() = 0;
  // False stops the match after the game's last lead, with no score.
  virtual bool CheckGameValidity() { return true; }
  // A record returned here is used whole, in place of CalculateScore and GetExtraScore. `lastGame` is null at first.
  virtual std::optional<GameData> CalculateScoreData(const GameData* /*lastGame*/,
                                                     const std::vector<RoundData>& /*allRoundDatas*/) {
    return std::nullopt;
  }
  virtual std::map<int, int> CalculateScore(const std::vector<RoundData>& allRoundDatas) = 0;
  virtual std::optional<std::map<int, float>> GetExtraScore() { return std::nullopt; }
  virtual void ShowScoreboard(Callback callback) = 0;

  void StartRound() { round->StartRound(); }
  // Abandons the deal: it is not recorded, and the same seat starts a new one.
  void DismissGame();
  const Cards& ShuffledCards() const { return *cards; }
  const std::vector<GameData>& PreviousGameData() const { return *previousGameData; }

  Handle<Round> round;
  Handle<Call> callSystem;
  Players players;
  std::vector<RoundData> previousRoundData;
  GameData currentGameData;
  int gameStarterIndex = 0;  // of the current lead
  int currentGameIndex = 0;

 private:
  void InitRound();
  void EndGame();
  Routine Skip();

  const Cards* cards = nullptr;
  const std::vector<GameData>* previousGameData = nullptr;
  GameCallback gameFinishedCallback;
  Callback gameDismissCallback;
};

// Empties every seat's card pool after a short wait.
void ClearCardPools(const Players& players);

}  // namespace orlimar

#pragma once

#include <filesystem>

#include "kit/match/game.hpp"
#include "rules/deck.hpp"

namespace orlimar {

// A match: it deals one game after another, records them and reports them to analytics.
class GameController : public Component {
 public:
  GameController(Node& node, Game& game, std::string saveFilename = {});

  // Shuffles and deals the first game. The deck has to last as long as the table.
  void Init(Players seats, Deck& tableDeck);
  void OnCurrentGameCompleted(GameData currentGameData);
  void onCurrentGameDismissed();

  // The finished games of a paid Hazari match are kept in this file until the match ends.
  const std::filesystem::path& SessionDataLocation() const { return sessionDataLocation; }
  // False, with `gameDatas` as it was, if the file is missing or damaged.
  bool LoadGameData();
  void RemoveSavedGameData();

  std::vector<GameData> gameDatas;  // oldest first
  int gameStarterIndex = 0;

 protected:
  // Shuffles and deals.
  virtual void OnGameControllerInitialized();
  virtual bool ProceedToNextGame() = 0;
  virtual void FinalScoreCalculation() = 0;
  // Whether a restored match should go on.
  virtual void PromptPreviousGameDataLoaded(std::function<void(bool)> promptFinished) { promptFinished(true); }
  virtual void PromptGameDismissal(std::function<void()> callback) { callback(); }

  // Shuffles and has the game deal, with the present starter.
  void DealGame();

  Game& game;
  Players players;
  Deck* deck = nullptr;

 private:
  void SaveGamedatas();
  void FinishMatch();
  void ReInitializeGame();

  std::string saveFilename;
  std::filesystem::path sessionDataLocation;
};

}  // namespace orlimar

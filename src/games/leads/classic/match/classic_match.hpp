#pragma once

#include "games/leads/classic/match/classic_players.hpp"
#include "kit/match/game_controller.hpp"
#include "rules/leads/hand_sort.hpp"
#include "rules/leads/judging.hpp"

// What the classic matches of both games add to the kit's skeleton.
namespace orlimar::leads {

class ClassicRound : public Round {
 public:
  ClassicRound(Node& node, ClassicTable table) : Round(node), table(std::move(table)) {}

 protected:
  int GetWinnerPlayerIndex() override { return Judge().winner; }
  // Shows who took the lead, and sees to it that ReportRound is called.
  virtual void ShowResult(const LeadResult& result) = 0;
  virtual LeadResult Judge() const;
  void onAllHandCompleted() override;

 private:
  const ClassicTable table;
};

class ClassicGame : public Game {
 public:
  ClassicGame(Node& node, ClassicTable table, Round& round) : Game(node, round), table(std::move(table)) {}

 protected:
  // Brings the dealt cards to the screen, and the Play and Sort buttons after them.
  void ShowDeal();
  virtual void OnPlayPressed();
  // Counts the finished deal, and after every `dealsPerAdvert` of them shows an advert `delay` seconds later.
  void CountDeal(int dealsPerAdvert, float delay);

  const ClassicTable table;

 private:
  void DistributeCards() override;
  bool ProceedToNextRound() override;
  void OnSortPressed();

  SortType lastSortType = SortType::BY_RANK;
  int gameCounter = 0;
};

class ClassicGameController : public GameController {
 public:
  ClassicGameController(Node& node, Game& game, const ClassicTable& table);

 protected:
  void OnGameControllerInitialized() override;

 private:
  ClassicCards& cards;
};

// A record's scores in seat order.
std::vector<int> BySeat(const std::map<int, int>& scores);

}  // namespace orlimar::leads

/*
 * Holds what the classic games share: judging a lead, dealing and sorting hands, and preparing
 * adverts and cards for a match. When all hands of a lead are down, the round judges it, records
 * the winner and shows the result. A deal begins with the cards brought in, then offers the play
 * and sort buttons, and pressing play orders the player's groups and starts the game.
 */
#include "games/leads/classic/match/classic_match.hpp"

#include "base/log.hpp"
#include "kit/chat/emoji_visual.hpp"
#include "rules/leads/arrangement.hpp"
#include "services/adverts/ad_manager.hpp"

namespace orlimar::leads {
namespace {

constexpr float kButtonsDelay = ClassicCards::InitialAnimDuration + 1.25f;

}  // namespace

LeadResult ClassicRound::Judge() const {
  std::vector<PlayedGroup> groups;
  // The groups are passed in the order they were played, not by seat number. A seat listed there
  // without cards makes at() throw.
  for (const int seat : currentRoundData.playOrder) groups.push_back({seat, currentRoundData.playedCards.at(seat)});
  return JudgeLead(table.description.rules, groups, TieRule::kHigherRanks);
}

void ClassicRound::onAllHandCompleted() {
  const LeadResult result = Judge();
  // Stored before the result is shown, because scoring the deal later reads the winner from this
  // record.
  currentRoundData.winnerPlayerIndex = result.winner;
  EmojiVisual::Instance()->AiWinningReaction(result.winner);
  ShowResult(result);
  // The current lead is not yet among the previous ones, hence the 1: with four leads, the last is
  // reached when three are stored.
  if (std::ssize(previousRoundsData) + 1 == table.description.rules.LeadCount()) table.cards.EndOfLastLead();
}

void ClassicGame::DistributeCards() {
  const char* game = table.description.IsHazari() ? "Hazari" : "NineCard";
  for (int seat = 0; Player * player : players) {
    LeaveCrumb(*this, fmt::format("{} :: DistributeCards , Player {}", game, seat));
    player->SetCards(DealHand(table.description.rules, ShuffledCards(), seat++));
  }
}

void ClassicGame::ShowDeal() {
  table.cards.BringCardsToUI();
  After(kButtonsDelay, [this] {
    table.cards.ShowPlayButton(Guard([this] { OnPlayPressed(); }));
    // Reset with each deal, so the first press on the sort button sorts by rank.
    lastSortType = SortType::BY_RANK;
    table.cards.ShowSortButton(Guard([this] { OnSortPressed(); }));
  });
}

void ClassicGame::OnSortPressed() {
  SortCards(HandOf(players[kOwnSeat]), lastSortType);
  // Flipped after sorting, so the field holds the order for the next press.
  lastSortType = Flipped(lastSortType);
}

void ClassicGame::OnPlayPressed() {
  OrderGroups(table.description.rules, HandOf(players[kOwnSeat]));
  StartGame();
}

// With four leads, three stored ones allow another round and four do not.
bool ClassicGame::ProceedToNextRound() { return std::ssize(previousRoundData) < table.description.rules.LeadCount(); }

void ClassicGame::CountDeal(int dealsPerAdvert, float delay) {
  // With an advert every 3 deals, counts 1 and 2 return here and 3 goes on.
  if (++gameCounter % dealsPerAdvert != 0) return;
  LogDebug("Show Interstitial AD!");
  After(delay, [] { AdManager::Instance()->ShowInterstitialAdForced(); });
}

ClassicGameController::ClassicGameController(Node& node, Game& game, const ClassicTable& table)
    : GameController(node, game, table.description.prefix), cards(table.cards) {}

void ClassicGameController::OnGameControllerInitialized() {
  LogDebug("Game Controller Initialized");
  AdManager::Instance()->LoadAndShowBannerAd();
  AdManager::Instance()->LoadInterstitialAd();
  std::vector<Cards*> hands;
  for (Player* player : players) hands.push_back(&HandOf(player));
  // Done before the base class carries on, so the table's cards already know the hands by then.
  cards.RegisterPlayers(std::move(hands));
  GameController::OnGameControllerInitialized();
}

// A map runs through its keys in rising order, so {0: 120, 1: 80, 2: 0, 3: 160} becomes 120, 80,
// 0, 160. Position equals seat only if no seat is missing; without seat 1, the later scores would
// move down by one.
std::vector<int> BySeat(const std::map<int, int>& scores) {
  std::vector<int> list;
  for (const auto& [seat, score] : scores) list.push_back(score);
  return list;
}

}  // namespace orlimar::leads

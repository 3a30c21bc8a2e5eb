/*
 * Ties the pot, the bulbs and the score card to the course of a Nine Card game.
 * ShowWinnerOfCurrentRound presents a lead and then has its cards taken away. EndCurrentGame waits
 * a little, then sends a win to the pot and the score card, and a draw to the score card alone.
 * The callbacks are passed down the chain, and the last step to finish runs them.
 */
#include "games/leads/classic/nine_card/nine_card_ui_manager.hpp"

#include "kit/feedback/table_sounds.hpp"
#include "kit/match/game_analytics.hpp"
#include "rules/leads/classic_rules.hpp"
#include "services/game_constants.hpp"

namespace orlimar::leads {
namespace {

constexpr float kPointerGrowSeconds = 0.25f;
constexpr float SCOREBOARD_SHOW_DELAY = 2;

}  // namespace

NineCardUiManager::NineCardUiManager(Node& root, const ClassicTable& table)
    : Singleton(root, table),
      chips(root.AddComponent<NineCardChipsController>(*this)),
      BulbController(root.AddComponent<NineCardBulbController>(table)),
      scoreCard(root.AddComponent<NineCardScoreCardUI>(table)) {
  // The bulbs stay hidden until Play is pressed.
  table.cards.playPressed.Connect(*this, [this] { BulbController.ShowBulbs(); });
}

void NineCardUiManager::ShowWinnerOfCurrentRound(const LeadResult& result, Action callback) {
  if (result.winner == kOwnSeat) PlayTableSound(TableSound::PER_HAND_WIN_SOUND);
  ShowWinner(result, kPointerGrowSeconds,
             [this, callback = std::move(callback)] { table.cards.MakeCardRecevingFeel(callback); });
}

void NineCardUiManager::EndCurrentGame(std::span<const int> leadsWon, Action callback) {
  // The winner is worked out now, not in the delayed part: `leadsWon` is only a view, and
  // NineCardGame::ShowScoreboard passes a temporary vector that is gone by then.
  After(SCOREBOARD_SHOW_DELAY, [this, winner = NineCardWinner(leadsWon), callback = std::move(callback)] {
    BulbController.ClearAll();
    winner ? OnWin(*winner, callback) : OnDraw(callback);
  });
  // Runs at once, ahead of the delayed part above.
  table.cards.EndDeal();
}

void NineCardUiManager::OnWin(int winner, Action callback) {
  chips.ShowWinnerOfCurrentGame(winner);
  scoreCard.OnCurrentGameEnd(winner, std::move(callback));
  GameAnalytics::LogEvents(winner == kOwnSeat ? NineCardConstants::MATCH_WIN : NineCardConstants::MATCH_LOSE);
  GameAnalytics::LogEvents(NineCardConstants::MATCH_COMPLETE);
}

void NineCardUiManager::OnDraw(Action callback) {
  // The pot is not touched, which is how it carries over to the next game.
  scoreCard.OnDrawGame(std::move(callback));
  GameAnalytics::LogEvents(NineCardConstants::MATCH_DRAW);
}

void NineCardUiManager::OnBackBtnPress() {
  AskToLeave([this] {
    LeaveCrumb(*this, "Ninecard game exit on back button press");
    GoBackToMainMenu();
  });
}

void NineCardUiManager::GoHomeWithoutCoins() {
  LeaveCrumb(*this, "Ninecard game exit on coin end");
  GoBackToMainMenu();
}

void NineCardUiManager::GrantReward(Action callback) {
  confirmation.ContentHolderOff();
  // The reward has to arrive before GameStart, which deducts the stake without checking the
  // balance.
  chips.GiveChipsInMiddleOfTheGame(watchAdReward);
  chips.GameStart(std::move(callback));
}

}  // namespace orlimar::leads

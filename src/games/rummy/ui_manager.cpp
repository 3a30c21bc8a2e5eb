/*
 * Plays out the end of a deal. ShowScoreBoard ranks the players, shows the verdict, pays the
 * person if they won, flies the pot to the winner, and then swaps the banner for the game-over
 * menu. It is a coroutine that waits for the flight and the celebration, so the view and the
 * players must outlive it. The menu's buttons, bound in the constructor, either restart the table
 * or leave for the lobby.
 */
#include "games/rummy/ui_manager.hpp"

#include "base/log.hpp"
#include "games/rummy/stakes.hpp"
#include "kit/feedback/table_sounds.hpp"
#include "services/language/caption.hpp"
#include "services/scenes/scene_loader.hpp"

namespace orlimar::rummy {
namespace {

constexpr float kPotFlightSeconds = 0.5f;
constexpr float kWinnerShown = 2;
constexpr float kPopSeconds = 0.3f;
constexpr float kPopFrom = 0.1f;
constexpr Vec2 kMarkAbovePicture{0, 58};

void PopIn(Node& node) {
  node.SetActive(true);
  // Set before the tween, which grows the node from its current scale. OutBack swings slightly
  // past 1 before it settles.
  node.SetScale(kPopFrom);
  ScaleTo(node, 1, kPopSeconds).Ease(ease::OutBack);
}

std::vector<IndianRummyPlayer*> Ranked(const std::vector<IndianRummyPlayer*>& players) {
  std::vector<int> scores;
  for (const IndianRummyPlayer* player : players) scores.push_back(player->Score());
  std::vector<IndianRummyPlayer*> ranked;
  // RankByScore gives indices into the scores, which were collected in the order of the players,
  // so each index picks the matching player.
  for (int index : RankByScore(scores)) ranked.push_back(players[index]);
  return ranked;
}

}  // namespace

IndianRummyUIManager::IndianRummyUIManager(Node& node, ResultView result, const TableView& table,
                                           IndianRummyProfileMenu& menu)
    : Component(node), view(std::move(result)), table(table), menu(menu) {
  // Takes a plain function pointer, so only free functions or lambdas without captures fit. The
  // click handler keeps the log line's pointer, which must therefore be a string literal or live
  // as long.
  const auto bind = [this](Button& button, const char* logLine, void (*leave)()) {
    button.OnClick(*this, [logLine, leave] {
      PlayTableSound(TableSound::BUTTON_CLICK);
      LogDebug("{}", logLine);
      leave();
    });
  };
  bind(view.cancelButton, "CancelButtonPass ()", RestartTable);
  bind(view.playAgainButton, "RestartCurrentGameLevel ()", RestartTable);
  bind(view.mainMenuButton, "CloseGame ()", [] { SceneLoader::Instance()->LoadMainMenu(); });
}

// The players are taken by value because the routine goes on after its caller has moved on; a
// reference could dangle after the first wait. The list must not be empty, since its first ranked
// entry is the winner.
Routine IndianRummyUIManager::ShowScoreBoard(std::vector<IndianRummyPlayer*> players, int totalChips) {
  const std::vector<IndianRummyPlayer*> playerScoresList = Ranked(players);
  const IndianRummyPlayer& winner = *playerScoresList.front();
  const bool personWon = winner.playerIndex == kOwnSeat;
  ShowVerdict(personWon);
  // Paid before the first wait, so leaving the table during the animation does not cost the person
  // the pot.
  if (personWon) menu.ChipsUpdate(totalChips);

  const Vec2 picture = winner.seat.picture.CanvasPosition();
  view.WinGO.SetCanvasPosition(picture + kMarkAbovePicture);
  PopIn(view.WinGO);
  winner.seat.SetGlowing(true);

  // Counts down over the same half second as the token's flight, so the pot reads zero as the
  // token lands.
  table.pot.CountTo(0, kPotFlightSeconds);
  table.moveChip.SetActive(true);
  co_await MoveOnCanvasTo(table.moveChip, picture, kPotFlightSeconds);
  table.moveChip.SetActive(false);
  winner.seat.sparkles.Play();
  co_await Seconds(kWinnerShown);
  winner.seat.sparkles.Stop();
  GameOverShow(playerScoresList);
}

void IndianRummyUIManager::ShowVerdict(bool personWon) {
  const Caption verdict = personWon ? Caption{"You Win", "আপনি জিতেছেন"} : Caption{"You Lost", "আপনি হেরেছেন"};
  for (Label* label : {&view.winnerLostText, &view.title}) SetCaption(*label, verdict);
  view.rays.SetActive(personWon);
  for (Node* pile : {&table.closedPile, &table.openPile}) FadeTo(*pile, 0, kPopSeconds);
  PopIn(view.banner);
  if (personWon) view.winParticle.Play();
}

void IndianRummyUIManager::GameOverShow(const std::vector<IndianRummyPlayer*>& playerScoresList) {
  view.WinGO.SetActive(false);
  view.banner.SetActive(false);
  table.comboList.AllComboHide();
  // Rows follow the ranking, with the winner on the first. The at() throws if there are more
  // players than rows were built for.
  for (std::size_t i = 0; i < playerScoresList.size(); ++i) view.playerBoards.at(i)->ShowScore(*playerScoresList[i]);
  view.GameOverMenu.SetActive(true);
  PopIn(view.GameOverMenu.panel);
}

}  // namespace orlimar::rummy

/*
 * Fills and shows the ranking of the seats during a deal, between deals and at game over. Loading
 * writes the rows and picks the heading and buttons, while showing is a separate call, so a caller
 * can load the card at once and open it after a delay. An open flag follows the show and hide
 * calls, and the card's owner can ask for it before acting on a button.
 */
#include "games/leads/classic/hazari/hazari_score_card.hpp"

#include "platform/backend/backend_client.hpp"
#include "rules/leads/classic_rules.hpp"
#include "rules/leads/standings.hpp"
#include "services/language/caption.hpp"
#include "services/language/language_selection.hpp"
#include "services/toast/toast.hpp"

namespace orlimar::leads {
namespace {

// Two buttons share this place, which works because they are never shown together.
constexpr Placement kOnlyButton = At(0, 52, 240, 56).From(anchor::kBottom);
constexpr Placement kPlaceName = At(-165, 0, 80, 30).From(anchor::kRight);
constexpr float kDimming = 0.68f;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

HazariScoreCardUI::HazariScoreCardUI(Node& parent, std::string name, const ClassicTable& table)
    : ResultBoard(parent, std::move(name)),
      m_OkayBtn(AddButton(panel, "okay", kOnlyButton, theme::kPrimary, Caption{"Next Deal", "পরের দান"})),
      m_BackBtn(AddButton(panel, "close_scores", kOnlyButton, theme::kPrimary, Caption{"Back", "ফিরে যান"})),
      seats(table.seats),
      m_WinEffect(parent.AddChild<Particles>("confetti", At(0, -40, 700, 60), Confetti())) {
  m_NewGameBtn.SetName("new_game");
  SetCaption(m_NewGameBtn, &LangKeys::NEWGAME);
  m_WinEffect.SetSortingOrder(layer::kFlight);
  std::vector<TextField> ranks;
  for (const auto& row : rows) ranks.emplace_back(AddLabel(*row, "place", kPlaceName, theme::kCaption.Sized(18)));
  InterfaceTexts::SetHazariScoreBoardLanguage(ranks, {});
}

void HazariScoreCardUI::LoadScoreCard(std::span<const int> scores, bool isGameOver) {
  FillRows(scores);
  if (!isGameOver) return ShowOkayButton();
  // Must follow FillRows, which sets the ordinary heading on the same title.
  ShowGameOverPanel();
  ShowNewGameButton();
  if (!HasWonHazari(scores, kOwnSeat)) return;
  ShowTrophy(true);
  m_WinEffect.Play();
}

void HazariScoreCardUI::LoadScoreCardInGame(std::span<const int> scores) {
  FillRows(scores);
  ShowBackButton();
}

void HazariScoreCardUI::FillRows(std::span<const int> scores) {
  SetCaption(scoreBoardTitle, &LangKeys::SCOREBOARD);
  // The same card is loaded again and again, so a trophy from an earlier load has to be cleared.
  ShowTrophy(false);
  // The place counts rows while the seat indexes scores and views: if seat 2 ranks first, row 0
  // shows scores[2].
  for (int place = 0; const int seat : RankSeats(scores)) {
    ScoreCard& row = *rows[place++];
    row.Show(*seats[seat], scores[seat], seat == kOwnSeat);
    if (seat == kOwnSeat) row.playerName.SetText(Caption{"You", "আপনি"}.Text());
  }
}

void HazariScoreCardUI::ShowOnly(std::initializer_list<const Button*> shown) {
  // Switches the unlisted buttons off as well, so none stays from the card's last use.
  for (Button* button : {&m_OkayBtn, &m_BackBtn, &m_BackToHomeBtn, &m_NewGameBtn}) {
    button->SetActive(std::ranges::count(shown, button) > 0);
  }
}

void HazariScoreCardUI::ShowGameOverPanel() {
  LanguageSelectionScript::Instance()->ChangeGameOverLanguages(scoreBoardTitle);
  if (Use<BackendClient>().IsOnline()) return;
  ShowToast("No Internet Connection. Coin Can Not Save Into Cloud.", "NOINTERNET");
}

void HazariScoreCardUI::ShowScoreCard() {
  // Set before the fade has finished, so the card counts as open from its first moment.
  open = true;
  Show(kDimming, kFadeSeconds);
}

void HazariScoreCardUI::HideScoreCard() {
  // Reads and clears the flag in one step, which makes hiding a closed card do nothing.
  if (std::exchange(open, false)) HidePanel();
}

}  // namespace orlimar::leads

/*
 * Turns the shared result board into one for a match with a single winner, marked by a crown and a
 * gold score. SetScore fills the rows and ShowPanel merely reveals them after a pause, so the
 * scores should be set first.
 */
#include "games/leads/offline/win_or_lose_panel.hpp"

#include "services/language/caption.hpp"

namespace orlimar::leads {
namespace {

constexpr float kShowDelay = 1.5f;
constexpr float kDimming = 0.75f;
constexpr float kFadeSeconds = 0.6f;

}  // namespace

NinecardOfflineWinOrLosePanel::NinecardOfflineWinOrLosePanel(Node& parent, std::string name, LeadSeats playerVisuals)
    : ResultBoard(parent, std::move(name)), playerVisuals(std::move(playerVisuals)) {
  SetCaption(playAgainButton, {"Another Match", "আরেক ম্যাচ"});
  for (int seat = 0; seat < kSeatCount; ++seat) {
    // The crown takes over from the rank number, as seats are not sorted here.
    rows[seat]->rank.SetActive(false);
    playerCrowns[seat] = AddImage(*rows[seat], "crown", At(40, 0, 50, 50).From(anchor::kLeft), "crown");
  }
}

void NinecardOfflineWinOrLosePanel::SetScore(const PerSeat<int>& playerScores, int winnerIndex) {
  SetVerdict(winnerIndex == kOwnSeat);
  for (int seat = 0; seat < kSeatCount; ++seat) {
    rows[seat]->Show(*playerVisuals[seat], playerScores[seat], seat == kOwnSeat);
    rows[seat]->score.SetColor(seat == winnerIndex ? theme::kGold : kWhite);
    // Set for both outcomes, so a second call also clears the last winner's crown.
    playerCrowns[seat]->SetActive(seat == winnerIndex);
  }
}

void NinecardOfflineWinOrLosePanel::ShowPanel() {
  After(kShowDelay, [this] { Show(kDimming, kFadeSeconds); });
}

}  // namespace orlimar::leads

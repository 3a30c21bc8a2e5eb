/*
 * Builds the leaderboard that closes a Hazari match and fills it with the result. BuildFinalBoard
 * makes the nodes once and returns references to them. Fill then sets the title, portrait and rows
 * for a finishing position, while ShowXpAnim and ShowCoinTextAnim count the rewards up. These
 * three are separate, so that the caller decides when each count starts and whether there are
 * winnings to show.
 */
#include "games/leads/hand/final_board.hpp"

#include <fmt/core.h>

#include <cmath>

#include "games/leads/hand/panel_slide.hpp"
#include "rules/leads/stakes.hpp"
#include "rules/leads/standings.hpp"
#include "services/language/caption.hpp"

namespace orlimar::leads {
namespace {

constexpr Vec2 kOffScreen{0, 1000};
constexpr float kSideX = -265;
constexpr float kPortraitY = 78;
constexpr float kCountUpSeconds = 1;
constexpr float kRaysTurnSeconds = 24;

// Positions other than 1 and 2 share the losing title.
Caption TitleFor(int position) {
  if (position == 1) return {"You Win", "আপনি জিতেছেন"};
  return position == 2 ? Caption{"Second Place", "দ্বিতীয় স্থান"} : Caption{"You Lose", "আপনি হেরেছেন"};
}

std::string XpText(long long xp) { return fmt::format("{}/{}", xp, kMostXpOfAMatch); }

Image& AddPortrait(Node& panel) {
  Image& picture = AddImage(panel, "big_picture", At(kSideX, kPortraitY, 140, 140));
  AddPlate(picture, "rim", Filling(-3), theme::Ring(theme::kGold, 4));
  return picture.SetFit(Fit::kCover).SetCornerRadius(kRound);
}

PerSeat<Handle<RankingRow>> AddRows(Node& panel) {
  PerSeat<Handle<RankingRow>> rows;
  // Places are numbered from 1 while the rows are indexed from 0, so rows[0] shows place 1.
  for (int place = 1; auto& row : rows) row = AddRankingRow(panel, place++, {170, 118}, 480);
  return rows;
}

void CountUp(Label& label, int amount, std::function<std::string(long long)> words) {
  // The tween runs over a share from 0 to 1 and the amount is scaled in double, so large amounts
  // keep their last digits and the end is exact. Halfway to 450 the label reads 225.
  TweenValue(label, 0, 1, kCountUpSeconds, [&label, amount, words = std::move(words)](float share) {
    label.SetText(words(std::llround(static_cast<double>(amount) * share)));
  }).Ease(ease::Linear);
}

}  // namespace

// The result holds references to nodes under `parent`, so it can be copied freely but must not be
// used after they are destroyed.
FinalBoard BuildFinalBoard(Node& parent) {
  Dialog& dialog = AddSlidingDialog(parent, "leaderboard", {880, 530}, kOffScreen);
  Node& panel = dialog.panel;
  Plate& winnings = Hidden(AddPlate(panel, "winnings", At(kSideX, -115, 310, 46), theme::kPill));
  AddImage(winnings, "coin", At(-130, 0, 34, 34), "coin");
  Node& xp = AddGroup(panel, "experience", At(kSideX, -62));
  // Set against the bar, so that the longer Bangla word keeps clear of the panel's edge.
  AddLabel(xp, "xp_title", At(-120, 0, 64, 30), theme::kAmount.Sized(20).Colored(theme::kBlue).Right(),
           Caption{"XP", "এক্সপি"});
  // Braced initialisers run in the order written, so the rays are made before the portrait and the
  // crown after it. Moving a field changes the order in which the panel gets its children.
  return {
      .dialog = dialog,
      .title = dialog.AddTitle(),
      .rays = AddImage(panel, "rays", At(kSideX, kPortraitY, 250, 250), "effects/rays"),
      .playerBigImage = AddPortrait(panel),
      .crown = AddImage(panel, "crown", At(kSideX, kPortraitY + 80, 70, 56), "crown"),
      .playerName = AddLabel(panel, "big_name", At(kSideX, -18, 290, 40), theme::kHeading),
      .xpSlider = xp.AddChild<ProgressBar>("xp_bar", At(2, 0, 170, 20), theme::kBluePill),
      .xpCountText = LocalDigits(AddLabel(xp, "xp_count", At(124, 0, 62, 30), theme::kStrong, XpText(0))),
      .winnings = winnings,
      .coinTextInLeaderboard = LocalDigits(AddLabel(winnings, "winning_amount", At(18, 0, 250, 40), theme::kAmount)),
      .rows = AddRows(panel),
      .lobby = Hidden(AddButton(panel, "lobby", At(-125, -204, 220, 60), theme::kPlain, Caption{"Lobby", "লবি"})
                          .SetIcon("icons/home")),
      .playAgain = Hidden(
          AddButton(panel, "play_again", At(125, -204, 220, 60), theme::kPrimary, Caption{"Play Again", "আবার খেলুন"}))};
}

void FinalBoard::Fill(const LeadSeats& seats, const PerSeat<int>& totals, const std::vector<int>& ranking,
                      int position) const {
  SetCaption(title, TitleFor(position));
  playerBigImage.SetSprite(seats[kOwnSeat]->picture.GetSprite());
  playerName.SetText(seats[kOwnSeat]->nameText.Text());
  crown.SetActive(position == 1);
  // The rays mark any prize place, the crown the first place alone.
  rays.SetActive(position != kNoPrizePosition);
  rays.SetTint(theme::kGold);
  RotateBy(rays, -360, kRaysTurnSeconds).Ease(ease::Linear).Loops(kForever);
  // The row is the index into `ranking` and the seat is its value: a ranking of 2, 0, 3, 1 puts
  // seat 2 on top and marks the second row as the player's own. `totals` goes by seat, not by row.
  for (int row = 0; const int seat : ranking) rows.at(row++)->Show(*seats.at(seat), totals.at(seat), seat == kOwnSeat);
}

void FinalBoard::ShowXpAnim(int gainedXp) const {
  xpSlider.SetValue(0);
  // The bar and the number run for the same second at an even pace, so they agree throughout. The
  // cast keeps the division from dropping the fraction.
  FillTo(xpSlider, static_cast<float>(gainedXp) / kMostXpOfAMatch, kCountUpSeconds).Ease(ease::Linear);
  CountUp(xpCountText, gainedXp, XpText);
}

void FinalBoard::ShowCoinTextAnim(int winningAmount) const {
  // The plate was built hidden and nothing here hides it again, so call this just when there is a
  // prize.
  winnings.SetActive(true);
  CountUp(coinTextInLeaderboard, winningAmount, [](long long shown) {
    // The caption is put together anew for each value, which keeps the number in its place in
    // either language's wording.
    return Caption{"Winning Amount : {}", "জেতা কয়েন : {}"}.With(shown).Text();
  });
}

}  // namespace orlimar::leads

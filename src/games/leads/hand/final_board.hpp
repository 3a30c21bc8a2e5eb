#pragma once

#include "engine/ui/slider.hpp"
#include "games/leads/hand/lead_seats.hpp"
#include "games/leads/hand/ranking_row.hpp"

namespace orlimar::leads {

// The leaderboard that ends a paid Hazari match. It only shows; its table slides it in and pays.
struct FinalBoard {
  // `ranking` lists the seats from the top row down.
  void Fill(const LeadSeats& seats, const PerSeat<int>& totals, const std::vector<int>& ranking, int position) const;
  void ShowXpAnim(int gainedXp) const;
  void ShowCoinTextAnim(int winningAmount) const;

  // A sliding one; see panel_slide.hpp.
  Dialog& dialog;
  Label& title;
  Image& rays;
  Image& playerBigImage;
  Image& crown;
  Label& playerName;
  ProgressBar& xpSlider;
  Label& xpCountText;
  // Hidden until there is a prize to count.
  Plate& winnings;
  Label& coinTextInLeaderboard;
  PerSeat<Handle<RankingRow>> rows;
  // Both start hidden.
  Button& lobby;
  Button& playAgain;
};

FinalBoard BuildFinalBoard(Node& parent);

}  // namespace orlimar::leads

#pragma once

namespace orlimar::leads {

// All that tells the player's hand at one kind of table from another. Heights are on the canvas.
struct HandStyle {
  float cardSpacing = 70;
  float cardDivideSpace = 70;  // the extra gap between two groups
  float cardScale = 1;
  float rowY = -280;
  float raisedY = -258;  // a tapped card
  float riseY = 0;       // how high the deal-in lifts the stack
  bool takesInputDuringDealIn = true;
  float pauseAfterDealIn = 0.07f;
  // Whether the gold button reads "Ready" rather than "Play".
  bool waitsForOthers = false;
};

inline constexpr HandStyle kOfflineHand;
// Its deal-in stack stops clear above the buttons' row.
inline constexpr HandStyle kOnlineHand{
    .raisedY = -260, .riseY = -25, .takesInputDuringDealIn = false, .pauseAfterDealIn = 0, .waitsForOthers = true};

}  // namespace orlimar::leads

#pragma once

#include "engine/ui/widgets.hpp"
#include "games/leads/hand/table_layout.hpp"

namespace orlimar::leads {

// Tells who has taken a lead, with what, and for how many points. Add it after the hands, so that it draws over them.
class LeadDisplay : public Node {
 public:
  LeadDisplay(Node& parent, std::string name);

  // The arrow points at the seat for a moment, and the computer players may react.
  void ShowWinningIndicator(int seat);
  // Only the arrow, for a table with a timing of its own.
  Tween GrowIndicator(int seat, float scale, float delay);
  void HideIndicator() { winningIndicator.SetActive(false); }
  // Round the seat's played group, until the lead is cleared.
  void ShowGlow(int seat, int cardCount);
  // As the cards are taken away, the glow and the combination's name go with them.
  void ClearLead();
  // The combination's name fades in on the seat's played group, and out again.
  void PlayerPerHandWinningComboTextFadeInAnim(int seat, std::string_view winningComboName);
  // Fades it out before its time.
  void PlayerPerHandWinningComboTextFadeOutAnim();
  // The name, there at once.
  void ShowComboName(int seat, std::string_view winningComboName);
  // The points float up beside the seat.
  void PlayerPerHandWinnngScore(int seat, int score);
  // The same from `rest`, without the pop, for a table that keeps its points elsewhere. A negative rise sinks.
  void FloatPointsFrom(Vec2 rest, int score, float rise, float seconds, float delay = 0);

  // The classic tables' forms: a silent arrow that nobody reacts to, and words and digits in the player's language.
  void TurnPointer(int seat, float growSeconds);
  void ShowComboInOwnLanguage(int seat, std::string_view winningComboName);
  // From `rest`, since the classic seats lie elsewhere than the other tables' piles.
  void PlayerPerHandWinningAmountTextAnim(Vec2 rest, int score, float seconds);

 private:
  Tween GrowIndicator(int seat, float scale, float delay, float seconds);
  Routine PointAt(int seat);
  void NameCombo(int seat, std::string_view name, float fadeInSeconds);
  Routine FadeComboInAndOut(float fadeInSeconds);

  Plate& glow;
  Image& winningIndicator;
  Plate& comboPlate;
  Label& comboText;
  Label& points;
  RoutineHandle pointing, naming;
};

LeadDisplay& AddLeadDisplay(Node& root);

// Sends every seat's played cards to the winner. `onArrival` runs once, when they are gone.
void TakeAwayCards(const PerSeat<Handle<LeadHand>>& hands, int winner, CardPool::Callback onArrival = {});

}  // namespace orlimar::leads

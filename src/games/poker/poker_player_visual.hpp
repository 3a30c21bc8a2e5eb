#pragma once

#include "games/poker/seat_view.hpp"
#include "rules/poker/betting.hpp"
#include "rules/poker/hand_evaluator.hpp"

namespace orlimar::poker {

// What a seat shows, and when. It decides nothing.
class PokerPlayerVisual : public Component {
 public:
  PokerPlayerVisual(Node& node, PokerSeatView view, bool isOwn)
      : Component(node), view(std::move(view)), isOwn(isOwn) {}

  // No cards, marks or labels.
  void ResetForNewHand();
  void EnableDealerButton() { view.marks.ShowDealer(true); }
  void RevealCard(int index) { StartRoutine(SendCardsToPlayer(index)); }
  // At the showdown; the player's cards lie open already.
  void ShowCards();

  void ShowStack(int chips) { view.seat.amountText.SetText(std::to_string(chips)); }
  // The token brings the new stack from the pot, and then the seat's plate shows it.
  void ShowStackAfterWin(int chips) { StartRoutine(AddChipsToPlayerDelay(chips)); }

  // The picture swells while its ring fills.
  void StartTurn(float seconds);
  void EndTurn();
  void ShowAction(PlayerActions action);
  void ResetStatus() { view.seat.badge.Hide(); }
  // A seat without chips sits out until it has some again.
  void ShowOut(bool out);

  // A little later: the glow and the hand's name. After a showdown, the hole cards that made the hand are marked.
  void ShowWinnerDetails(HandRank hand, bool wasShown) { StartRoutine(ShowWinner(std::move(hand), wasShown)); }
  // Dims the hole cards but for these.
  void DisablePlayerCards(const std::vector<int>& except = {}) { view.cards.MarkCards(except); }
  void PlayStopPlayerParticle(bool value);

  const PokerSeatView view;

 private:
  Routine SendCardsToPlayer(int index);
  Routine AddChipsToPlayerDelay(int chips);
  Routine ShowWinner(HandRank hand, bool wasShown);
  void ShowWinEffect(bool shown);
  void ShowFolded(bool folded);
  void AvatarHighlight(float scale);

  const bool isOwn;
  bool particleAlreadyShown = false;
  Tween timer;
};

using PokerPlayerVisuals = PerSeat<Handle<PokerPlayerVisual>>;

}  // namespace orlimar::poker

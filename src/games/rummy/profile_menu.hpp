#pragma once

#include "games/rummy/person_seat.hpp"

namespace orlimar::rummy {

// The person's four buttons, score and coins, and the glow on the piles.
class IndianRummyProfileMenu : public Component {
 public:
  IndianRummyProfileMenu(Node& node, MenuView view, PersonSeat& player);

  // Takes the ante from the wallet, or pays it the pot as coins won in play; the server hears of either once.
  void ChipsUpdate(int delta);
  // Until the hand or the selection next changes.
  void SuspendForDrag();

 private:
  void Start() override;
  void ProfileButtonUpdate();
  void DeactiveAllButton();
  void RealPlayerTurn();
  void CardGlowActive(bool shown) { view.cardGlow.SetActive(shown); }
  void ScoreTextUpdate(int score) { view.ScoreText.SetText(std::to_string(score)); }

  void GroupPass();
  void DiscardPass() { player.Discard(); }
  // The check after the discard decides the win.
  void ShowPass() { DiscardPass(); }
  static void DropPass();

  MenuView view;
  PersonSeat& player;
};

}  // namespace orlimar::rummy

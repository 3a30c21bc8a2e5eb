#pragma once

#include "games/leads/hand/combo_label.hpp"
#include "games/leads/hand/hand_buttons.hpp"
#include "games/leads/hand/hand_editor.hpp"
#include "games/leads/hand/lead_hand.hpp"

namespace orlimar::leads {

// The person's side of a Hazari or Nine Card table: the deal-in, the row of cards to drag and tap, the name of each
// group, and the buttons. A deal goes Deal, `dealtIn`, `playPressed` or Ready, and then `hand` plays its groups.
class PlayerHand : public Component {
 public:
  // What a lesson keeps from the player, or gives.
  struct Offer {
    bool sort = true;
    bool undo = true;
    bool play = true;
    bool hint = false;
  };

  PlayerHand(Node& node, const LeadGame& game, const HandPlaces& places, const HandStyle& style);

  // Replaces the hand and starts the deal-in. To deal after a countdown, call it then.
  void Deal(const Cards& cards);
  // Ends the arranging wherever it stands, puts the groups in playing order and returns that hand. Until the next deal
  // a second call only returns it again.
  const Cards& Ready();
  // From the end of the deal-in until the hand is ready.
  bool IsArranging() const { return phase == Phase::kArranging; }

  // As a tap on the card at this place in the row.
  void OnClickCard(int index);
  const HandEditor& Editor() const { return editor; }
  bool IsLastGroupCardsColor() const { return comboTypeIndicators.back()->Names("Color"); }
  void SetOffer(const Offer& value);

  Signal<> dealtIn;
  // At most once a deal. The hand is ready by then.
  Signal<> playPressed;
  // Each after the hand has changed.
  Signal<> sorted, grouped, dragBegan, dragEnded;

  const HandButtons buttons;
  LeadHand& hand;

 private:
  enum class Phase { kEmpty, kInTheAir, kTurningOver, kArranging, kReady };

  Routine CardGoUpAnim();
  void ListenToButtons();
  void SortButtonTask();
  void OnGroupButtonClicked();
  void OnUndoButtonClicked();
  void OnHintButtonClick();
  void OnPlayButtonCClick();
  void MakeDraggableCards();
  int PlaceOf(const CardVisual& view) const;
  void PickUp(CardVisual& view);
  void OnCardDrag(CardVisual& view);
  void OnCardDragEnd();

  // These bring the screen in step with the editor.
  void ShowHand();
  void MarkCards();
  void ShowCombo();
  void ShowButtons();
  void FadeButtons(bool in);

  HandEditor editor;
  std::vector<Handle<ComboLabel>> comboTypeIndicators;
  Phase phase = Phase::kEmpty;
  Offer offer;
  Cards arranged;
  RoutineHandle dealIn;
};

using HazariOfflineCardStartAnim = PlayerHand;
using NinecardOfflineCardStartAnim = PlayerHand;

PlayerHand& AddPlayerHand(Node& parent, const LeadGame& game, const HandPlaces& places,
                          const HandStyle& style = kOfflineHand);

}  // namespace orlimar::leads

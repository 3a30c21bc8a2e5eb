/*
 * Lets the player arrange a hand, joining the buttons and the cards' gestures to the editor, which
 * holds the order, and to the LeadHand, which draws it. An action changes the editor first, and
 * ShowHand then carries the result over to cards, labels and buttons. The phase says what is
 * allowed: Deal puts the hand in the air, CardGoUpAnim takes it through turning over to arranging,
 * and Ready ends it from any of these.
 */
#include "games/leads/hand/player_hand.hpp"

#include <algorithm>

#include "engine/ui/widgets.hpp"
#include "games/leads/hand/deal_in.hpp"
#include "games/leads/hand/row_layout.hpp"
#include "kit/feedback/table_sounds.hpp"
#include "rules/leads/arrangement.hpp"
#include "rules/leads/combination.hpp"

namespace orlimar::leads {
namespace {

constexpr float kLabelDrop = 62;  // below the middle of the row
// In group gaps.
constexpr float kLabelWidth = 3.7f;
constexpr float kFourCardLabelWidth = 4.8f;

constexpr float kHeldGrowth = 1.08f;
constexpr float kPickUpSeconds = 0.1f;
constexpr float kLowerInPlaceSeconds = 0.5f;
constexpr float kButtonsFadeSeconds = 0.25f;

}  // namespace

PlayerHand& AddPlayerHand(Node& parent, const LeadGame& game, const HandPlaces& places, const HandStyle& style) {
  return AddGroup(parent, "player_hand").AddComponent<PlayerHand>(game, places, style);
}

PlayerHand::PlayerHand(Node& node, const LeadGame& game, const HandPlaces& places, const HandStyle& style)
    : Component(node), buttons(BuildHandButtons(node, style)), hand(AddLeadHand(node, game, 0, places, style)) {
  for (int group = 0; group < game.LeadCount(); ++group) {
    comboTypeIndicators.emplace_back(
        node.AddChild<ComboLabel>("combo_" + std::to_string(group), At(0, style.rowY - kLabelDrop), game));
  }
  ListenToButtons();
  ShowButtons();
}

void PlayerHand::ListenToButtons() {
  buttons.sort.OnClick(*this, [this] { SortButtonTask(); });
  buttons.group.OnClick(*this, [this] { OnGroupButtonClicked(); });
  buttons.undo.OnClick(*this, [this] { OnUndoButtonClicked(); });
  buttons.hint.OnClick(*this, [this] { OnHintButtonClick(); });
  buttons.play.OnClick(*this, [this] { OnPlayButtonCClick(); });
}

void PlayerHand::SortButtonTask() {
  PlayTableSound(TableSound::CARD_SORT);
  editor.Sort();
  ShowHand();
  sorted.Raise();
}

// If the three cards were the first group already, the row stays the same and all there is to see
// is the raised cards coming down. That is laid out again at a slower 0.5 seconds.
void PlayerHand::OnGroupButtonClicked() {
  PlayTableSound(TableSound::CARD_SORT);
  const Cards before = editor.Row();
  editor.Group();
  ShowHand();
  if (editor.Row() == before) hand.UpdateRevealedCardPosition(false, kLowerInPlaceSeconds, false);
  grouped.Raise();
}

void PlayerHand::OnUndoButtonClicked() {
  editor.Undo();
  ShowHand();
}

void PlayerHand::OnHintButtonClick() {
  editor.ApplyBestCombo(hand.game);
  ShowHand();
}

// Ready comes first, so that whoever hears playPressed finds the final arrangement.
void PlayerHand::OnPlayButtonCClick() {
  Ready();
  playPressed.Raise();
}

// The phase is set before ShowHand, which would otherwise lay out the row and break up the stack
// that is about to rise. Gestures are tied to card views, so they can be bound only after
// hand.Deal has made the new ones.
void PlayerHand::Deal(const Cards& cards) {
  dealIn.Stop();
  phase = Phase::kInTheAir;
  editor.Begin(cards);
  hand.Deal(cards);
  if (hand.style.takesInputDuringDealIn) MakeDraggableCards();
  ShowHand();
  FadeButtons(true);
  dealIn = StartRoutine(CardGoUpAnim());
}

// From kTurningOver on, ShowHand may lay out the row again. A style that takes no input during the
// deal-in gets its cards' gestures only at the end of this.
Routine PlayerHand::CardGoUpAnim() {
  co_await RiseAndPutDown(hand);
  phase = Phase::kTurningOver;
  co_await SlideAndFlip(hand);
  phase = Phase::kArranging;
  MakeDraggableCards();
  ShowHand();
  dealtIn.Raise();
}

// Settles the hand, even in the middle of the deal-in, which is why the cards are flipped and laid
// out here as well. A second call, or one before any deal, changes nothing and returns what was
// arranged last. The editor begins anew with the final row, so no tap, held card or undo step is
// left over. The result refers to a member, which the next hand's Ready overwrites.
const Cards& PlayerHand::Ready() {
  if (phase == Phase::kEmpty || phase == Phase::kReady) return arranged;
  dealIn.Stop();
  Tween::KillAll(hand);
  phase = Phase::kReady;
  arranged = editor.Row();
  ArrangeForReady(hand.game, arranged);
  editor.Begin(arranged);
  hand.RemoveListenersFromCards();
  hand.FlipAllCards({}, 0);
  ShowHand();
  FadeButtons(false);
  return arranged;
}

void PlayerHand::SetOffer(const Offer& value) {
  offer = value;
  ShowButtons();
}

// The handlers keep the view rather than its index, because the index changes with every move and
// has to be looked up when the event comes.
void PlayerHand::MakeDraggableCards() {
  for (const auto& view : hand.RevealedCards) {
    view->OnPointerClickEvent.Rebind(*this, [this, view] { OnClickCard(PlaceOf(*view)); });
    view->OnDragEvent.Rebind(*this, [this, view] { OnCardDrag(*view); });
    view->OnEndDragEvent.Rebind(*this, [this] { OnCardDragEnd(); });
  }
}

// Looks in the editor's row, which is already up to date when the views are not yet reordered. A
// card that is not there gives the row's length, an index the editor ignores.
int PlayerHand::PlaceOf(const CardVisual& view) const {
  return static_cast<int>(std::ranges::find(editor.Row(), view.GetCard()) - editor.Row().begin());
}

// A tap does not change the order, so only cards whose tap has changed are moved, and at once. On
// a fourth tap that is two cards: the new one goes up and the oldest comes down. In the air the
// taps are just marked, and a later layout raises the cards.
void PlayerHand::OnClickCard(int index) {
  if (phase == Phase::kReady) return;
  const CardViews raisedBefore = hand.raisedCards;
  editor.OnClickCard(index);
  MarkCards();
  ShowButtons();
  if (phase == Phase::kInTheAir) return;
  for (int place = 0; place < std::ssize(hand.RevealedCards); ++place) {
    const bool wasRaised = std::ranges::count(raisedBefore, hand.RevealedCards[place]) > 0;
    if (wasRaised != editor.IsTapped(place)) hand.PlaceCard(place, 0);
  }
}

// The glide is stopped, or it would pull the card away from the pointer. ShowHand then marks it as
// held, and layouts pass over it.
void PlayerHand::PickUp(CardVisual& view) {
  editor.PickUp(PlaceOf(view));
  view.StopGliding();
  view.ZoomTo(hand.CardScaling * kHeldGrowth, kPickUpSeconds);
  ShowHand();
  dragBegan.Raise();
}

// The first drag event also picks the card up. After that the row is laid out again only when the
// card reaches another place, not on each movement of the pointer.
void PlayerHand::OnCardDrag(CardVisual& view) {
  if (hand.heldCard != view) PickUp(view);
  view.SetCanvasPosition(view.LastPointer().position);
  const int held = PlaceOf(view);
  const int place = PlaceForDrag(hand.CardXPositions(), held, view.Position().x);
  if (place == held) return;
  editor.MoveHeldTo(place);
  ShowHand();
}

// Once the editor holds nothing, ShowHand counts the card as one of the row again, and the layout
// brings it to its place and normal size.
void PlayerHand::OnCardDragEnd() {
  editor.PutDown();
  ShowHand();
  dragEnded.Raise();
}

// Reorder has to come before MarkCards, which uses the editor's indexes on RevealedCards and would
// mark the wrong cards if the two orders differed.
void PlayerHand::ShowHand() {
  hand.Reorder(editor.Row());
  MarkCards();
  if (phase != Phase::kInTheAir) hand.LayOutHand();
  ShowCombo();
  ShowButtons();
}

void PlayerHand::MarkCards() {
  hand.heldCard = editor.Held() ? hand.RevealedCards.at(*editor.Held()) : nullptr;
  hand.raisedCards.clear();
  for (int place = 0; const auto& view : hand.RevealedCards) {
    const bool isTapped = editor.IsTapped(place++);
    if (isTapped) hand.raisedCards.push_back(view);
    view->SetHighlighted(isTapped || view == hand.heldCard);
    view->SetSortingOrder(view == hand.heldCard ? std::optional(layer::kLifted) : std::nullopt);
  }
}

// Without values, as when the player is not arranging, every label is hidden. Otherwise each is
// centred between its group's first and last card: for a group of four starting at 9, between
// places 9 and 12. With a gap of 70 it is 70 x 3.7 = 259 wide, or 336 for four cards.
void PlayerHand::ShowCombo() {
  const std::vector<float> values = IsArranging() ? GroupValues(hand.game, editor.Row()) : std::vector<float>();
  const std::vector<float> xs = hand.CardXPositions();
  for (int group = 0; group < std::ssize(comboTypeIndicators); ++group) {
    if (group >= std::ssize(values)) {
      comboTypeIndicators[group]->Hide();
      continue;
    }
    const int first = hand.game.GroupStart(group);
    const int size = hand.game.GroupSize(group);
    const float width = hand.style.cardDivideSpace * (size > kGroupSize ? kFourCardLabelWidth : kLabelWidth);
    const float middle = (xs.at(first) + xs.at(first + size - 1)) / 2;
    comboTypeIndicators[group]->ShowCombo(static_cast<int>(values[group]), width, middle, true);
  }
}

// Sort, Group and Undo stay in view when they cannot be used just now, while Play and the hint
// disappear.
void PlayerHand::ShowButtons() {
  buttons.ShowNextSort(editor.NextSort());
  buttons.sort.SetInteractable(IsArranging() && offer.sort);
  buttons.group.SetInteractable(IsArranging() && editor.CanGroup());
  buttons.undo.SetActive(offer.undo);
  buttons.undo.SetInteractable(IsArranging() && editor.CanUndo());
  buttons.play.SetActive(IsArranging() && offer.play);
  buttons.play.SetInteractable(buttons.play.IsActive());
  buttons.hint.SetActive(IsArranging() && offer.hint);
}

// The buttons make way for the leads.
void PlayerHand::FadeButtons(bool in) {
  // Ends a fade-out still under way, which would otherwise switch the bar off after it has been
  // called back.
  Tween::KillAll(buttons.bar);
  buttons.bar.SetActive(true);
  FadeTo(buttons.bar, in ? 1 : 0, kButtonsFadeSeconds).OnComplete([this, in] { buttons.bar.SetActive(in); });
}

}  // namespace orlimar::leads

/*
 * Lays out the player's hand and keeps cards, slots and group names in step. A card's place is its
 * sibling index under the holder, and botCardSlots gives the position and tilt for that index.
 * RepositionFixedCards changes the order, while Hold, EaseIntoSlot and Drop take single cards out
 * of that layout and return them. BeginDeal must run once the new cards are under the holder,
 * because the slots depend on their number.
 */
#include "games/leads/classic/cards/classic_row.hpp"

#include <algorithm>

#include "engine/ui/widgets.hpp"
#include "rules/leads/lead_util.hpp"

namespace orlimar::leads {
namespace {

constexpr float kPoolOnCanvasY = -281;
constexpr float kHintOnCanvasY = -340;
constexpr float kHintMargin = 7.5f;
constexpr float kFourCardHintMargin = 10;

constexpr float kLayOutSeconds = 0.4f;
constexpr float kDropSeconds = 0.25f;
constexpr float kPoolDownSeconds = 0.5f;
constexpr float kLockedCardScale = 0.7f;
// Low enough that the lit edge of a raised card stays clear of the buttons above the row.
constexpr float kRaisedY = 24;
// Keeps a tapped card at the low end of the fan near its neighbours.
constexpr float kMostRaise = 34;

}  // namespace

CardViews ViewsUnder(const Node& holder) {
  CardViews views;
  // The cast to a reference throws std::bad_cast for a child that is not a card.
  for (Node* child : holder.Children()) views.emplace_back(dynamic_cast<CardVisual&>(*child));
  return views;
}

void MoveToSlots(const Node& holder, const CardSlotUI& slots, float delay) {
  for (int place = 0; const auto& card : ViewsUnder(holder)) {
    card->GlideTo(slots.Positions.at(place), kLayOutSeconds).Delay(delay);
    card->TiltTo(slots.Rotations.at(place++), kLayOutSeconds).Delay(delay);
  }
}

ClassicRow::ClassicRow(Node& node, const ClassicStyle& style)
    : Component(node),
      style(style),
      playerCardPool(AddGroup(node, "player_card_pool", At(style.poolUp))),
      holder(AddGroup(playerCardPool, "hand_0", At(0, 0))) {
  node.SetScale(style.handZoom);
  // Cancels the zoom so that the raised pool lands at -281 on the canvas. For Hazari the node goes
  // to -281 + 216 * 1.25 = -11, and -11 - 216 * 1.25 is -281 again. The hints are converted the
  // same way to reach -340.
  node.SetPosition({0, kPoolOnCanvasY - style.poolUp.y * style.handZoom});
  const float hintY = style.poolUp.y + (kHintOnCanvasY - kPoolOnCanvasY) / style.handZoom;
  for (int group = 0; group < style.game.LeadCount(); ++group) {
    comboHints.push_back(&node.AddChild<ComboLabel>("combo_" + std::to_string(group), At(0, hintY), style.game));
  }
}

void ClassicRow::BeginDeal() {
  view = CardViewOptions::SPLIT;
  Tween::KillAll(holder);
  holder.SetPosition({0, 0});
  // The pool must be back up before the slots are computed, since its world position is their
  // origin.
  PlayerCardPoolGoesUp();
  botCardSlots = GetPlayerCardSlotsBySettings();
}

Cards ClassicRow::Shown() const {
  Cards cards;
  for (const auto& card : Views()) cards.push_back(card->GetCard());
  return cards;
}

CardSlotUI ClassicRow::GetPlayerCardSlotsBySettings() const {
  const int count = holder.ChildCount();
  const Vec2 origin = playerCardPool.WorldPosition();
  if (view == CardViewOptions::SPLIT) return GetCardSlots_Division(style.game, count, origin);
  if (view == CardViewOptions::ROUND) return GetCardSlots_Round(style.game, kOwnSeat, count, origin);
  return GetCardSlots_Normal(kOwnSeat, count, origin);
}

void ClassicRow::SetView(CardViewOptions value) {
  // Hazari alone has other views; any other game stays in the split one.
  view = &style.game == &kHazari ? value : CardViewOptions::SPLIT;
  botCardSlots = GetPlayerCardSlotsBySettings();
  HideComboHints();
  // The pool lies off centre to suit the groups; the other layouts are centred as they come.
  Tween::KillAll(holder);
  // Hazari's pool stands at x -69, so a holder at 69 is centred. The names wait for the end of the
  // slide, and ShowComboHint keeps them hidden outside the split view.
  MoveXTo(holder, view == CardViewOptions::SPLIT ? 0 : -style.poolUp.x, kLayOutSeconds).OnComplete([this] {
    ShowComboHint();
  });
  RepositionToCenter(0);
}

// Computes slots for the cards left now and does not store them, so botCardSlots keeps its earlier
// layout.
void ClassicRow::RepositionToCenter(float delay) { MoveToSlots(holder, GetPlayerCardSlotsBySettings(), delay); }

void ClassicRow::RepositionFixedCards(const Cards& order) {
  CardViews views = Views();
  // Sorts by place in the given order. Cards missing from it all compare as the end, so they go
  // last and keep their present sequence.
  std::ranges::stable_sort(views, {}, [&](const auto& card) { return std::ranges::find(order, card->GetCard()); });
  for (int place = 0; const auto& card : views) card->SetSiblingIndex(place++);
  raised.clear();
  for (const auto& card : views) {
    card->SetHighlighted(card == held);
    card->TiltTo(botCardSlots.Rotations.at(card->SiblingIndex()), kLayOutSeconds);
    // The pointer moves the held card and Update the eased one; a glide here would compete with
    // them.
    if (card != held && card != eased) MoveToSlot(*card, kLayOutSeconds);
  }
  ShowComboHint();
}

void ClassicRow::MoveToSlot(CardVisual& card, float seconds) const {
  card.GlideTo(botCardSlots.Positions.at(card.SiblingIndex()), seconds);
}

void ClassicRow::ShowSelection(const Cards& tapped) {
  for (const auto& card : Views()) {
    const bool isTapped = std::ranges::count(tapped, card->GetCard()) > 0;
    if (isTapped == (std::ranges::count(raised, card->GetCard()) > 0)) continue;
    const Vec2 slot = botCardSlots.Positions.at(card->SiblingIndex());
    // A glide still under way would carry the card off the position set next.
    card->StopGliding();
    // A slot at height 0 raises its card to 24, the cap; one at -20 raises it to 14, which is 34
    // above its slot.
    card->SetPosition({slot.x, isTapped ? std::min(kRaisedY, slot.y + kMostRaise) : slot.y});
    card->SetHighlighted(isTapped);
  }
  raised = tapped;
}

void ClassicRow::Hold(CardVisual& card) {
  held = card;
  card.StopGliding();
  card.SetHighlighted(true);
  card.SetSortingOrder(layer::kLifted);
}

void ClassicRow::EaseIntoSlot(CardVisual& card) {
  eased = card;
  card.StopGliding();
  currentLerpTime = 0;
}

void ClassicRow::Update() {
  if (!eased) return;
  currentLerpTime = std::min(currentLerpTime + DeltaTime(), 1.f);
  // The slot is looked up afresh each frame, so the card follows a change of order. It covers a
  // growing share of the remaining way, half of it in a frame at 0.5 seconds, and reaches the slot
  // by the time the share is 1.
  const Vec2 way = botCardSlots.Positions.at(eased->SiblingIndex()) - eased->Position();
  eased->SetPosition(eased->Position() + way * currentLerpTime);
}

void ClassicRow::Drop() {
  // Both handles are cleared before the row is laid out, so that no card is left out of it. The
  // dropped card then gets a second, quicker glide.
  const Handle<CardVisual> dropped = std::exchange(held, nullptr);
  eased = nullptr;
  if (!dropped) return;
  dropped->SetSortingOrder(std::nullopt);
  RepositionFixedCards(Shown());
  MoveToSlot(*dropped, kDropSeconds);
}

void ClassicRow::SetArranging(bool value) {
  isArranging = value;
  ShowComboHint();
}

void ClassicRow::MakePlayerCardSmallAfterPlayButtonClick() {
  for (const auto& card : Views()) card->SetScale(kLockedCardScale);
}

void ClassicRow::PlayerCardPoolGoesDown() { MoveAnchoredTo(playerCardPool, style.poolDown, kPoolDownSeconds); }

void ClassicRow::PlayerCardPoolGoesUp() {
  // Otherwise a slide down still running would pull the pool away again.
  Tween::KillAll(playerCardPool);
  playerCardPool.SetAnchoredPosition(style.poolUp);
}

void ClassicRow::ShowComboHint() {
  if (!isArranging || view != CardViewOptions::SPLIT) return HideComboHints();
  const std::vector<Vec2>& slots = botCardSlots.Positions;
  for (int group = 0; float value : GroupValues(style.game, Shown())) {
    const int first = style.game.GroupStart(group);
    const int size = style.game.GroupSize(group);
    // A group one card larger than kGroupSize gets one more spread, 2.9 instead of 1.9 for Hazari,
    // and the wider margin.
    const float spreads = style.hintSpreads + static_cast<float>(size - kGroupSize);
    const float width =
        kCardSize.x + spreads * HazariUtil::CARD_SPREAD_X + (size > kGroupSize ? kFourCardHintMargin : kHintMargin);
    const float middle = (slots.at(first).x + slots.at(first + size - 1).x) / 2;
    comboHints.at(group++)->ShowCombo(static_cast<int>(value), width, middle);
  }
}

void ClassicRow::HideComboHints() {
  for (ComboLabel* hint : comboHints) hint->Hide();
}

}  // namespace orlimar::leads

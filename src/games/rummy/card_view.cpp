/*
 * Shows one rummy card with its joker mark and remembers where it rests. SettleAt sets that
 * resting place, and the highlight bounce starts from it and returns to it. The card's record
 * decides whether the mark is shown.
 */
#include "games/rummy/card_view.hpp"

#include "engine/ui/widgets.hpp"

namespace orlimar::rummy {
namespace {

constexpr float kBounceSeconds = 0.1f;
constexpr PlateStyle kJokerDisc{
    .top = Rgb(0x9b5cf0), .bottom = Rgb(0x5521a8), .radius = kRound, .border = theme::kGold, .borderWidth = 2};

// Under the index, where the next card of a hand does not cover it. A printed joker has its name there.
Node& AddJokerMark(Node& face, IndianRummyCard card) {
  const Vec2 where = card.IsPrintedJoker() ? Vec2(32, 54) : Vec2(-31, -20);
  Plate& disc = AddPlate(face, "joker_mark", At(where, {36, 36}), kJokerDisc);
  AddImage(disc, "star", Filling(6), "icons/star").SetTint(theme::kGoldTop);
  return disc;
}

}  // namespace

CardView::CardView(Node& parent, std::string name, IndianRummyCard card)
    : CardVisual(parent, std::move(name), card.Face()), record(card), jokerIcon(AddJokerMark(Front(), card)) {
  SetCardStyle(CardStyle::SIMPLE);
  ShowCard(false);
}

void CardView::ShowCard(bool isShow) {
  isShow ? TurnFaceUp(0) : TurnFaceDown(0);
  // Set from the record each time, so a mark taken off by HideJokerMark comes back on a joker.
  jokerIcon.SetActive(record.jokerCard);
}

void CardView::CardHide(bool hidden, bool touchable) {
  SetActive(!hidden);
  SetBlocksTouches(touchable);
}

void CardView::SetJokerCard() {
  record.jokerCard = true;
  jokerIcon.SetActive(true);
  CardHighLight();
}

void CardView::CardHighLight() {
  // A card being dragged is left alone, as a glide would pull it away from the finger.
  if (cardHolder != CardHolder::Player || IsDragging()) return;
  // Up 20 and back, 0.1 seconds each way. The return reads place when it starts, so it heads for
  // the newest resting place.
  GlideTo(place + Vec2(0, kRaise), kBounceSeconds).OnComplete([this] { GlideTo(place, kBounceSeconds); });
}

Tween CardView::SettleAt(Vec2 position, float seconds) {
  place = position;
  if (seconds > 0) return GlideTo(place, seconds);
  // A glide still running would carry the card off the spot it is about to be put on. The tween
  // returned on this path is an empty one.
  StopGliding();
  SetPosition(place);
  return {};
}

}  // namespace orlimar::rummy

/*
 * Keeps the person's hand in two forms: playerCards, flat, and allCards, in groups. Grouping,
 * dragging and discarding change allCards; CardPositionUpdate then rebuilds playerCards from it,
 * lays the cards out, checks for a win and raises changed. A drawn card goes through FlyIn, where
 * it is in playerCards but in no group until it lands, and isCardMoving marks that time.
 */
#include "games/rummy/person_seat.hpp"

#include "kit/feedback/table_sounds.hpp"

namespace orlimar::rummy {
namespace {

constexpr RowLayout kDealtRow{.pitch = 0.9f, .gap = 0, .centring = 0};
constexpr float kSpreadSeconds = 0.05f;
constexpr float kHalfFlipSeconds = 0.03f;
constexpr float kPauseInDeal = 0.3f;
constexpr float kLayOutSeconds = 0.2f;
// A dragged card is over another when their centres are this near.
constexpr float kReach = FromWorld(0.5f);

}  // namespace

PersonSeat::PersonSeat(Node& node, const TableView& view, Piles& piles)
    : IndianRummyPlayer(node, kOwnSeat, view, piles), comboList(view.comboList) {}

void PersonSeat::Deal(CardView& card) {
  Hold(card, CardHolder::Player);
  // Dealt cards ignore presses until SortCard turns cardMove on.
  card.cardMove = false;
}

Routine PersonSeat::FirstDistributionAnimation() {
  co_await DistributionCardMove();
  co_await Seconds(kPauseInDeal);
  co_await DistributionCardFlip();
  co_await Seconds(kPauseInDeal);
  SortCard();
}

Routine PersonSeat::DistributionCardMove() {
  PlayTableSound(TableSound::CARD_DEALONEBYONE);
  // The whole hand is placed as a single group, so the first entry holds its positions.
  const std::vector<float> places = PlaceCards({playerCards}, kDealtRow).front();
  for (std::size_t i = 0; i < places.size(); ++i) {
    CardView& card = piles.ViewOf(playerCards[i]);
    card.BringToFront();
    co_await card.SettleAt({places[i], 0}, kSpreadSeconds);
  }
}

Routine PersonSeat::DistributionCardFlip() {
  for (IndianRummyCard card : playerCards) co_await piles.ViewOf(card).CardFlip(kHalfFlipSeconds);
  PlayTableSound(TableSound::CARD_SORT);
}

void PersonSeat::SortCard() {
  SetCardMove(true);
  // `rummy::` picks the rules function; the bare name would find this method.
  allCards = rummy::SortCard(playerCards);
  CardPositionUpdate();
}

void PersonSeat::PlayerTurn() {
  SetTurn(true);
  ClearSelection();
  // Raised after SetTurn, since the menu then asks MayDraw, which needs the turn to be on.
  turnStarted.Raise();
}

void PersonSeat::AddCard(CardView& card) { StartRoutine(FlyIn(card)); }

Routine PersonSeat::FlyIn(CardView& card) {
  isCardMoving = true;
  // Hold adds the card to playerCards at once, so HasDrawn becomes true and a second draw is
  // refused during the flight.
  Hold(card, CardHolder::Player);
  PlayTableSound(TableSound::CARD_DEAL);
  changed.Raise();
  // Aims at the place of the present last card; the update below then makes room for both.
  co_await card.SettleAt(piles.ViewOf(allCards.back().back()).RestingPlace(), Piles::kFlightSeconds);
  card.ShowCard(true);
  allCards.back().push_back(card.Record());
  isCardMoving = false;
  CardPositionUpdate();
}

void PersonSeat::AddSelectCard(CardView& card) {
  // erase returns how many it removed: 0 means the card was not selected, so it is added and
  // raised.
  const bool selects = std::erase(selectCards, card.Record()) == 0;
  if (selects) selectCards.push_back(card.Record());
  Raise(card.Record(), selects);
  changed.Raise();
}

void PersonSeat::ClearSelection() {
  for (IndianRummyCard card : std::exchange(selectCards, {})) Raise(card, false);
}

void PersonSeat::Raise(IndianRummyCard card, bool raised) {
  CardView& view = piles.ViewOf(card);
  view.SetHighlighted(raised);
  // A dragged card follows the pointer and must not be pulled back to its place.
  if (!view.IsDragging()) view.SettleAt({view.RestingPlace().x, raised ? CardView::kRaise : 0});
}

// A card in flight is in no group yet, and would be left out of the new ones.
void PersonSeat::CreateGroup() {
  if (isCardMoving || selectCards.size() < 2) return;
  allCards = rummy::CreateGroup(allCards, selectCards);
  CardPositionUpdate();
}

void PersonSeat::Discard() {
  if (!HasDrawn() || isCardMoving || selectCards.size() != 1) return;
  PlayTableSound(TableSound::CARD_DEAL);
  SetTurn(false);
  CardView& card = piles.ViewOf(selectCards.front());
  allCards = rummy::CreateGroup(allCards, std::exchange(selectCards, {}));
  card.SetHighlighted(false);
  piles.AddCardOpenDeck(card);
  CardPositionUpdate();
}

void PersonSeat::MakeRoomFor(CardView& dragged) {
  const IndianRummyCard moved = dragged.Record();
  // Walks playerCards because MoveBeside changes allCards. A negative dx means that the dragged
  // card is left of the other one.
  for (IndianRummyCard other : playerCards) {
    const float dx = dragged.Position().x - piles.ViewOf(other).Position().x;
    if (other != moved && std::abs(dx) <= kReach) MoveBeside(allCards, moved, other, dx < 0);
  }
  comboList.AllComboHide();
  const CardPlaces places = PlaceCards(allCards, kDraggedRow, moved);
  for (std::size_t group = 0; group < allCards.size(); ++group) {
    for (std::size_t i = 0; i < allCards[group].size(); ++i) {
      CardView& card = piles.ViewOf(allCards[group][i]);
      card.BringToFront();
      const Vec2 place{places[group][i], card.RestingPlace().y};
      // This runs on each drag event, so a card already bound for its place is left to finish its
      // glide. The y is kept so that selected cards stay raised.
      if (&card != &dragged && place != card.RestingPlace()) card.SettleAt(place, kLayOutSeconds);
    }
  }
}

void PersonSeat::DiscardByDrag(CardView& card) {
  SetTurn(false);
  ClearSelection();
  for (Group& group : allCards) std::erase(group, card.Record());
  piles.AddDragCardOpenDeck(card);
  CardPositionUpdate();
}

void PersonSeat::CardPositionUpdate() {
  // A group can run empty, as when DiscardByDrag takes its one card, and is dropped before the
  // layout and the check.
  std::erase(allCards, Group{});
  playerCards = Flatten(allCards);
  selectCards.clear();
  const CardPlaces places = PlaceCards(allCards, kHandRow);
  for (std::size_t group = 0; group < allCards.size(); ++group) {
    for (std::size_t i = 0; i < allCards[group].size(); ++i) {
      CardView& card = piles.ViewOf(allCards[group][i]);
      card.BringToFront();
      card.SetHighlighted(false);
      card.SettleAt({places[group][i], 0}, kLayOutSeconds);
      card.ZoomTo(1, kLayOutSeconds);
    }
  }
  CheckCard();
  comboList.ShowCombo(places, ComboTypes());
  changed.Raise();
}

void PersonSeat::Freeze() {
  frozen = true;
  SetTurn(false);
  SetCardMove(false);
  ClearSelection();
  changed.Raise();
}

void PersonSeat::SetCardMove(bool value) {
  for (IndianRummyCard card : playerCards) piles.ViewOf(card).cardMove = value;
}

void PersonSeat::MarkJokers(IndianRummyCard wildJoker) {
  IndianRummyPlayer::MarkJokers(wildJoker);
  // selectCards holds its own copies of the records, so they need the mark too.
  MakeAllJokerCard(selectCards, wildJoker);
}

}  // namespace orlimar::rummy

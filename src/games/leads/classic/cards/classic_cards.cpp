/*
 * Carries a deal from its first card to the cleared table. BringCardsToUI builds the cards under
 * each seat's holder and starts DealIn, which opens the hand for arranging; Play copies the screen
 * order into the player's list, runs the match's action and locks the hand. PlayCards and
 * CardTakeAwayAnim then run as routines that report back through callbacks. The phase ties this
 * together: it decides whether a new view is applied and whether AskNextSet runs or queues its
 * action. RegisterPlayers must come first, since the deal reads the lists it stores.
 */
#include "games/leads/classic/cards/classic_cards.hpp"

#include <algorithm>
#include <stdexcept>

#include "base/log.hpp"
#include "games/leads/classic/cards/classic_deal.hpp"
#include "kit/cards/card_builder.hpp"
#include "kit/feedback/table_sounds.hpp"
#include "rules/leads/hand_sort.hpp"

namespace orlimar::leads {
namespace {

// Just over the 0.4 seconds in which RepositionFixedCards glides the cards to their slots, so a
// queued group leaves from a settled row.
constexpr float kAutoDealQueDelay = 0.45f;
constexpr float kWaitForNextPlayTime = 0.8f;

}  // namespace

ClassicCards& AddClassicCards(Node& root, const LeadGame& game) {
  return AddGroup(root, "classic_cards").AddComponent<ClassicCards>(game);
}

std::string GetPlayerCardArrangeMentInText(const Cards& cards) {
  std::string text;
  for (Card card : cards) text += CardBuilder::CardValeInText(card);
  return text;
}

// The row has to exist before the arranger and the holder list, which both refer to it. The start
// texts get one empty string per seat, so RevealCards can assign by index.
ClassicCards::ClassicCards(Node& node, const LeadGame& game)
    : Component(node),
      style(ClassicStyleOf(game)),
      playersCardsInTextAtStart(style.seatCount),
      middle(node.AddChild<MidPool>("mid_pool", Filling(), style)),
      buttons(node.AddChild<ClassicButtons>("hand_buttons", Filling(), style)),
      row(AddGroup(node, "player_hand", At(0, 0)).AddComponent<ClassicRow>(style)),
      arranger(node.AddComponent<HandArranger>(row, buttons)),
      autoDealToggle(node.AddComponent<AutoDealToggle>(style)),
      CardHolderParents{&row.holder} {
  // Entry 0 is already the row's holder, so index and seat agree from here on.
  for (int seat = 1; seat < style.seatCount; ++seat) {
    CardHolderParents.push_back(
        &Hidden(AddGroup(node, "hand_" + std::to_string(seat), At(style.PlacesOf(seat).pivot))));
  }
}

void ClassicCards::RegisterPlayers(std::vector<Cards*> myCards) {
  if (std::ssize(myCards) != style.seatCount) throw std::invalid_argument("the table has another number of seats");
  PlayerList = std::move(myCards);
}

std::vector<Vec2> ClassicCards::GetPlayerPosListInUI() const {
  std::vector<Vec2> places;
  for (const Node* holder : CardHolderParents) places.push_back(holder->CanvasPosition());
  return places;
}

void ClassicCards::BringCardsToUI() {
  LogDebug("Bring Card To UI");
  ClearTable();
  phase = Phase::kDealing;
  SelectedCardView = CardViewOptions::SPLIT;
  for (int seat = 0; seat < style.seatCount; ++seat) RevealCards(seat);
  // Slots are worked out from the number of cards under the holder, so this has to follow
  // RevealCards.
  row.BeginDeal();
  StartRoutine(DealIn());
}

void ClassicCards::RevealCards(int seat) {
  LeaveCrumb(*this, style.crumbs.revealStart, seat);
  const Cards& cards = *PlayerList.at(seat);
  for (Card card : cards) {
    CardVisual& view = CardBuilder::Instance()->BuildCard(card, *CardHolderParents[seat]);
    // At scale 0 the cards cannot be seen; Rise gives the player's cards their size.
    view.SetScale(0);
    view.Flip(0);
    view.SetCardStyle(CardStyle::SIMPLE);
    if (seat == kOwnSeat) LogDebug("CARD_{}", card.ColorRank());
  }
  playersCardsInTextAtStart[seat] = GetPlayerCardArrangeMentInText(cards);
  LeaveCrumb(*this, style.crumbs.revealEnd, seat);
}

Routine ClassicCards::DealIn() {
  co_await DealToPlayer(row);
  phase = Phase::kArranging;
  arranger.AddTouchIdInPlayerCard();
  // ChangeView only stores a choice made during the deal; it is applied here, after the dealing in
  // the split layout.
  if (SelectedCardView != CardViewOptions::SPLIT) row.SetView(SelectedCardView);
  buttons.PlayerMovablePanelGoesUp();
  LeaveCrumb(*this, style.crumbs.dealEnd);
}

void ClassicCards::ChangeView(CardViewOptions view) {
  SelectedCardView = view;
  if (phase != Phase::kArranging) return;
  arranger.ClearSelection();
  row.SetView(view);
}

void ClassicCards::ShowPlayButton(Action onPlayBtnClick) {
  buttons.PlayBtn.SetActive(true);
  buttons.PlayBtn.clicked.Rebind(*this, [this, action = std::move(onPlayBtnClick)] { Play(action); });
}

void ClassicCards::ShowSortButton(Action onSortBtnClick) {
  buttons.SortBtn.SetActive(true);
  buttons.SortBtn.clicked.Rebind(*this, [this, action = std::move(onSortBtnClick)] {
    PlayerCards() = arranger.Row();
    action();
    arranger.ShowSorted(PlayerCards());
  });
}

void ClassicCards::Play(const Action& onPlayBtnClick) {
  LeaveCrumb(*this, style.crumbs.play);
  PlayTableSound(TableSound::BUTTON_CLICK);
  PlayerCards() = arranger.Row();
  arranger.Lock();
  row.MakePlayerCardSmallAfterPlayButtonClick();
  row.PlayerCardPoolGoesDown();
  // Runs while the phase is still kArranging, so an AskNextSet without delay from inside it is
  // queued rather than run. It may also reorder the list, so the shown order and the end text are
  // taken afterwards.
  onPlayBtnClick();
  phase = Phase::kLocked;
  autoDealToggle.SetShown(true);
  row.RepositionFixedCards(ShownOrder(style.game, PlayerCards()));
  StartRoutine(RunAfter(kAutoDealQueDelay, [this] { ExecuteAutoDealQue(); }));
  buttons.PlayerMovablePanelGoesDown();
  playerCardsIntextAtEnd = GetPlayerCardArrangeMentInText(PlayerCards());
  playPressed.Raise();
}

void ClassicCards::AskNextSet(Action onDealBtnClick, float delay) {
  if (delay > 0) {
    StartRoutine(RunAfter(delay, std::move(onDealBtnClick)));
  } else if (!IsUILocked()) {
    // There is one place in the queue: a second request before it runs replaces the first.
    autoDealQue = std::move(onDealBtnClick);
  } else {
    onDealBtnClick();
  }
}

void ClassicCards::ExecuteAutoDealQue() {
  if (const Action queued = std::exchange(autoDealQue, {})) queued();
}

// The action is taken by value so that the coroutine keeps it through the wait.
Routine ClassicCards::RunAfter(float seconds, Action action) {
  co_await Seconds(seconds);
  action();
}

void ClassicCards::PlayCards(int seat, const Cards& group, Action callback, float delay) {
  LeaveCrumb(*this, style.crumbs.playCards);
  CardViews views = ViewsUnder(*CardHolderParents.at(seat));
  std::erase_if(views, [&](const auto& view) { return std::ranges::count(group, view->GetCard()) == 0; });
  // A card that the seat lacks leaves fewer views than cards: three asked for and two found gives
  // 2 != 3. An empty group is refused too.
  if (views.empty() || views.size() != group.size()) {
    throw std::invalid_argument("the seat does not hold " + CardNames(group));
  }
  StartRoutine(PlayGroup(seat, std::move(views), std::move(callback), delay));
}

Routine ClassicCards::PlayGroup(int seat, CardViews group, Action callback, float delay) {
  middle.Take(seat, group);
  if (style.closesUpDuringFlight) RepositionToCenter(seat, delay);
  co_await middle.HoldAndFly(seat, group);
  RepositionToCenter(seat, 0);
  callback();
}

void ClassicCards::RepositionToCenter(int seat, float delay) {
  if (seat == kOwnSeat) return row.RepositionToCenter(delay);
  Node& holder = *CardHolderParents[seat];
  MoveToSlots(holder, GetCardSlots_Round(style.game, seat, holder.ChildCount(), holder.WorldPosition()), delay);
}

void ClassicCards::CardTakeAwayAnim(Action onShrunk, Action callback) {
  StartRoutine(TakeAway(std::move(onShrunk), std::move(callback)));
}

Routine ClassicCards::TakeAway(Action onShrunk, Action callback) {
  const Tween shrinking = middle.ShrinkLead();
  LeaveCrumb(*this, style.crumbs.takeAway);
  co_await shrinking;
  if (onShrunk) onShrunk();
  co_await Seconds(kWaitForNextPlayTime);
  middle.DisableMidPool(!style.keepsPlayedCards);
  callback();
}

void ClassicCards::EndOfLastLead() {
  buttons.ResetSortButton();
  row.PlayerCardPoolGoesUp();
}

void ClassicCards::EndDeal() {
  phase = Phase::kLocked;
  ClearTable();
}

void ClassicCards::ClearTable() {
  // Routines stop first, so none resumes on cards that are destroyed below.
  StopAllRoutines();
  autoDealQue = {};
  autoDealToggle.SetShown(false);
  arranger.Lock();
  middle.DisableMidPool(true);
  for (Node* holder : CardHolderParents) holder->DestroyChildren();
}

}  // namespace orlimar::leads

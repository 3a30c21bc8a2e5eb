/*
 * Runs the person's turn, from settling the chaal to handing the turn back. Begin works out the
 * chaal and checks the chips, then ShowBidUI stores the callback, and the turn is open for as long
 * as one is stored. A stake, a pack or a side show ends it through Close, which empties the stored
 * callback and returns it to be called or passed on. When chips are short the callback goes to
 * ui.refill instead.
 */
#include "account/coins/coin_system.hpp"
#include "games/teen_patti/ui_manager.hpp"
#include "kit/feedback/table_sounds.hpp"
#include "services/adverts/ad_manager.hpp"

namespace orlimar::teen_patti {
namespace {

constexpr float kSlideInSeconds = 0.6f;
constexpr float kSlideOutSeconds = 0.4f;

}  // namespace

PersonTurn::PersonTurn(Node& node, TeenPattieUIManager& ui, const TableView& view) : TablePart(node, ui, view) {
  view.bidPanel.ApplyConfirmBtn(WhileOpen([this] { Chaal(); }));
  view.bidPanel.ApplyPackBtn(WhileOpen([this] { Pack(); }));
  view.bidPanel.ApplySlideShowBtn(WhileOpen([this] { AskForSideShow(); }));
  view.bidPanel.ApplyPlusBtn(WhileOpen([this] { ChooseDouble(true); }));
  view.bidPanel.ApplyMinusBtn(WhileOpen([this] { ChooseDouble(false); }));
  view.seeCards.OnClick(*this, [this] { FlipPlayerCards(); });
}

// The check runs at the press and not at the binding, so handlers bound once in the constructor
// serve one turn after another, and a press after Close does nothing.
PersonTurn::Action PersonTurn::WhileOpen(Action move) {
  return Guard([this, move] {
    if (IsOpen()) move();
  });
}

void PersonTurn::Begin(Action callback) {
  Bettor& person = ui.Person();
  const Turn turn = ui.TurnOf(kPerson);
  if (!person.isBlind) {
    view.bidPanel.SetCurrentChaal(ChaalForSeenPerson(turn.chaal, turn.afterBlind));
  } else if (person.blindCounter == blindLimit) {
    // The turn is not open yet, so FlipPlayerCards stops before its own refill step and leaves the
    // callback to the check below.
    FlipPlayerCards();
  }
  // No stake is ever more than the stack or the wallet, so one that cannot pay the plain chaal needs new chips.
  if (!CoversAStake()) return ui.refill.EnableRewardPanel(std::move(callback));
  ShowBidUI(std::move(callback));
}

bool PersonTurn::CoversAStake() const {
  Turn plain = ui.TurnOf(kPerson);
  plain.isDouble = false;
  const int stake = PersonStake(plain);
  return stake <= ui.Person().playerChips && CoinSystem::Instance()->HasEnoughBalance(stake);
}

void PersonTurn::ShowBidUI(Action callback) {
  turnDone = std::move(callback);
  ChaalAmountText(false);
  OfferSideShow();
  FadeInBidHolder();
  ui.seats.ResizePicOnCall(kPerson);
  ring.Stop();
  ring = StartRoutine(StartRing());
}

Routine PersonTurn::StartRing() {
  // Close stops this routine, so a turn that ends while an advert is still up gets no ring.
  co_await UntilNoAdvertCovers();
  ui.seats.ShowAvatarLoad(kPerson, Guard([this] {
                            Close();
                            timeRanOut.Raise();
                          }));
  PlayTableSound(TableSound::CLIENT_TURN);
}

void PersonTurn::ChooseDouble(bool state) {
  PlayTableSound(TableSound::BUTTON_CLICK);
  ChaalAmountText(state);
}

void PersonTurn::ChaalAmountText(bool state) {
  // Stored before TurnOf is read, because the stake shown here and the one Chaal takes later both
  // depend on this flag.
  ui.Person().isDouble = state;
  const Turn turn = ui.TurnOf(kPerson);
  view.bidPanel.SetBidUI(PersonStake(turn), ui.Person());
  view.bidPanel.minusBtn.SetInteractable(state);
  Turn doubled = turn;
  doubled.isDouble = true;
  view.bidPanel.plusBtn.SetInteractable(!state && PersonMayDouble(turn.chaal, turn.isBlind) &&
                                        PersonStake(doubled) <= ui.Person().playerChips);
}

void PersonTurn::OfferSideShow() {
  const Turn turn = ui.TurnOf(kPerson);
  const bool isShow = IsShow(TotalActivePlayer(ui.Hands()));
  // A show is offered even to a blind person; a side show needs both this seat and the previous
  // active one to have seen their cards.
  const bool offered =
      (isShow || (!turn.isBlind && !turn.afterBlind)) && SideShowStake(turn.chaal) <= ui.Person().playerChips;
  view.bidPanel.SetTextOnSideShowBtn(isShow ? Caption{"SHOW", "শো"} : Caption{"SIDE\nSHOW", "সাইড\nশো"});
  view.bidPanel.SetSideShowBtnState(offered);
  view.bidPanel.SetDummyBtn(!offered);
}

void PersonTurn::FlipPlayerCards() {
  TeenPattiePlayer& person = ui.Person();
  view.strengthMeter.ShowCardStrength(person.Rank());
  ui.seats.TurnCardsUp(kPerson);
  ui.seats.EnableSeeCardBtn(false);
  person.isBlind = false;
  // Once all the others have packed there is no stake to follow.
  if (TotalActivePlayer(ui.Hands()) < 2) return;
  const Turn turn = ui.TurnOf(kPerson);
  view.bidPanel.SetCurrentChaal(ChaalAfterLooking(turn.chaal, turn.afterBlind));
  ChaalAmountText(false);
  OfferSideShow();
  // Looking can raise the stake of an open turn past the chips. The turn then goes to the refill,
  // which reopens it with ShowBidUI and not Begin, so the chaal set above is not converted twice.
  if (!IsOpen() || CoversAStake()) return;
  ui.seats.HideAvatarLoad(kPerson);
  ui.refill.EnableRewardPanel(Close());
}

void PersonTurn::Chaal() {
  // A stake that is not taken leaves the turn open. The doubling is cleared only afterwards, since
  // PersonStake depends on it.
  if (!ui.pot.TakePersonStake(PersonStake(ui.TurnOf(kPerson)))) return;
  Bettor& person = ui.Person();
  if (person.isBlind) ++person.blindCounter;
  person.isDouble = false;
  ui.seats.SetDefaultImageSizeCallEnd(kPerson);
  // Close empties turnDone before the callback runs, so a new turn opened from inside the callback
  // is not wiped out.
  Close()();
}

void PersonTurn::Pack() {
  PlayTableSound(TableSound::CARD_DEAL);
  ui.Person().isPacked = true;
  ui.seats.HideAvatarLoad(kPerson);
  ui.seats.PackedAvatar(kPerson);
  Close()();
}

void PersonTurn::AskForSideShow() {
  if (ui.pot.TakePersonStake(SideShowStake(view.bidPanel.GetCurrentChaal()))) ui.sideShow.Ask(kPerson, 0, Close());
}

void PersonTurn::UpdateUiAfterTimesUp() { ui.seats.PackedAvatar(kPerson); }

PersonTurn::Action PersonTurn::Close() {
  ring.Stop();
  view.bidPanel.HidePanel();
  FadeOutBidHolder();
  return std::exchange(turnDone, {});
}

void PersonTurn::FadeInBidHolder() {
  slide.Kill();
  slide = MoveAnchoredTo(view.bidHolder, kControlsShown, kSlideInSeconds);
  view.bidHolder.SetBlocksTouches(true);
}

void PersonTurn::FadeOutBidHolder() {
  slide.Kill();
  slide = MoveAnchoredTo(view.bidHolder, kControlsHidden, kSlideOutSeconds);
  view.bidHolder.SetBlocksTouches(false);
}

}  // namespace orlimar::teen_patti

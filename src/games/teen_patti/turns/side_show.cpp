/*
 * Carries a side show from the request to the loser's pack, or announces a show when that is due.
 * Ask chooses between two routines: ShowCalled pauses and raises showdownDue, while SideShowing
 * gets an answer, compares the hands if it was yes, and calls the callback. The person answers
 * through two flags that the buttons set and AwaitPersonAnswer polls; a computer player decides
 * from its rank and a random draw.
 */
#include "games/teen_patti/ui_manager.hpp"
#include "kit/feedback/table_sounds.hpp"
#include "rules/teen_patti/computer.hpp"
#include "services/adverts/ad_manager.hpp"

namespace orlimar::teen_patti {
namespace {

constexpr float kPauseAfterShow = 3;
constexpr float kAnswerToPersonSeconds = 2.5f;
constexpr float kCardsShownSeconds = 2;
constexpr int kCountDownFrom = 8;

}  // namespace

SideShow::SideShow(Node& node, TeenPattieUIManager& ui, const TableView& view) : TablePart(node, ui, view) {
  view.SideShowPanel.accept.OnClick(*this, [this] { SideShowAccept(); });
  view.SideShowPanel.reject.OnClick(*this, [this] { SideShowReject(); });
}

void SideShow::SideShowChaal(int seat) {
  ui.playerList.at(seat)->isDouble = false;
  ui.pot.TakeComputerStake(seat, SideShowStake(view.bidPanel.GetCurrentChaal()));
}

void SideShow::Ask(int seat, float delay, Action callback) {
  // In a show the callback is dropped unused, and no previous seat is looked up.
  StartRoutine(IsShow(TotalActivePlayer(ui.Hands()))
                   ? ShowCalled(seat)
                   : SideShowing(seat, ui.WishedPlayerIndex(seat), delay, std::move(callback)));
}

Routine SideShow::ShowCalled(int seat) {
  ui.messages.ShowDealerTitleOnUI(seat, {" called SHOW", "শো চাইলেন"});
  ui.seats.SetDefaultImageSizeCallEnd(seat);
  co_await Seconds(kPauseAfterShow);
  showdownDue.Raise();
}

Routine SideShow::SideShowing(int requester, int asked, float delay, Action callback) {
  ui.messages.ShowDealerTitleOnUI(
      requester, Caption{"{} requested for side show", "{} দিয়ে সাইড শো চাইলেন"}.With(ui.playerList[requester]->call));
  for (int seat : {requester, asked}) Highlight(seat, true);

  bool accepted = false;
  if (asked == kPerson) {
    co_await AwaitPersonAnswer(requester);
    accepted = clientPlayerAccept;
  } else {
    co_await Seconds(requester == kPerson ? kAnswerToPersonSeconds : delay);
    accepted = ShouldAcceptShowInvitation(ui.playerList[asked]->Rank(), GetRandom());
  }

  // Cards are turned up here only when the person takes part; between two computer players just
  // the result is announced.
  if (accepted && (requester == kPerson || asked == kPerson)) {
    for (int seat : {requester, asked}) ui.seats.TurnCardsUp(seat);
    if (asked == kPerson) co_await Seconds(kCardsShownSeconds);
  }
  accepted ? Compare(requester, asked)
           : ui.messages.ShowDealerTitleOnUI(asked, {" rejected SideShow", "সাইড শো নাকচ করলেন"});
  for (int seat : {requester, asked}) Highlight(seat, false);
  // Comes after Compare, so the callback already finds the loser packed.
  callback();
}

Routine SideShow::AwaitPersonAnswer(int requester) {
  const SideShowPanelView& panel = view.SideShowPanel;
  // A press left over from an earlier request would otherwise end this countdown after its first
  // second.
  clientPlayerAccept = clientPressedTheButton = false;
  SetCaption(panel.text, Caption{"{} requested a side show", "{} সাইড শো চাইছেন"}.With(ui.messages.NameOf(requester)));
  panel.timeText.SetText(std::to_string(kCountDownFrom + 1) + "s");
  for (Button* button : {&panel.accept, &panel.reject}) button->SetInteractable(true);
  panel.panel.SetActive(true);
  co_await UntilNoAdvertCovers();
  // The text starts at 9s and the loop shows 8 down to 0, so the person has nine seconds. A press
  // is noticed at the next full second, and with none clientPlayerAccept is still false, which
  // counts as a refusal.
  for (int left = kCountDownFrom; left >= 0; --left) {
    co_await Seconds(1);
    panel.timeText.SetText(std::to_string(left) + "s");
    if (clientPressedTheButton) break;
  }
  co_await NextFrame();
  panel.panel.SetActive(false);
}

void SideShow::Answer(bool accept) {
  PlayTableSound(TableSound::BUTTON_CLICK);
  clientPlayerAccept = accept;
  clientPressedTheButton = true;
  // With both buttons off, the first answer stands.
  for (Button* button : {&view.SideShowPanel.accept, &view.SideShowPanel.reject}) button->SetInteractable(false);
}

void SideShow::Compare(int requester, int asked) {
  const bool won = RequesterWins(ui.playerList[requester]->GetCards(), ui.playerList[asked]->GetCards());
  const int loser = won ? asked : requester;
  ui.playerList[loser]->isPacked = true;
  ui.seats.PackedAvatar(loser);
  ui.messages.ShowDealerTitleOnUI(won ? requester : asked, {" has won the side show", "সাইড শো জিতলেন"});
}

void SideShow::Highlight(int seat, bool on) {
  ui.seats.SideShowGlowing(seat, on);
  if (on) {
    // The person's picture is left alone here: when the person asks, ShowBidUI has already called
    // ResizePicOnCall for it.
    if (seat != kPerson) ui.seats.ResizePicOnCall(seat);
    ui.seats.ResizeCard(seat, false);
  } else {
    ui.seats.SetDefaultImageSizeCallEnd(seat);
    ui.seats.SetCardDefaultSize(seat);
  }
}

}  // namespace orlimar::teen_patti

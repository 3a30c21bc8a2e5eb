#pragma once

#include "games/teen_patti/table_part.hpp"

namespace orlimar::teen_patti {

// A seat compares cards with the previous active seat, if that agrees, and the weaker packs.
class SideShow : public TablePart {
 public:
  SideShow(Node& node, TeenPattieUIManager& ui, const TableView& view);

  // A computer player's stake for it.
  void SideShowChaal(int seat);
  // After the seat has staked. One computer player answers another after `delay`.
  void Ask(int seat, float delay, Action callback);

  // With two seats left it was a show, and this comes in place of the callback.
  Signal<> showdownDue;

 private:
  Routine ShowCalled(int seat);
  Routine SideShowing(int requester, int asked, float delay, Action callback);
  Routine AwaitPersonAnswer(int requester);
  void SideShowAccept() { Answer(true); }
  void SideShowReject() { Answer(false); }
  void Answer(bool accept);
  void Compare(int requester, int asked);
  void Highlight(int seat, bool on);

  bool clientPlayerAccept = false;
  bool clientPressedTheButton = false;
};

}  // namespace orlimar::teen_patti

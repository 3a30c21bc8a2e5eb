#pragma once

#include "games/teen_patti/table_part.hpp"

namespace orlimar::teen_patti {

// How a seat looks as it takes its turn, packs, compares cards and wins.
class SeatPresenter : public TablePart {
 public:
  static constexpr float kFlipSeconds = 0.25f;

  using TablePart::TablePart;

  void ShowAvatarLoad(int seat, Action end = {}) { Loader(seat).StartLoad(std::move(end)); }
  void HideAvatarLoad(int seat) { Loader(seat).StopLoad(); }
  void ResizePicOnCall(int seat);
  void SetDefaultImageSizeCallEnd(int seat);
  void SideShowGlowing(int seat, bool on) { Loader(seat).SideShowGlow(on); }
  void ShowWinnerGlow(int seat, bool isGlow, bool matchWinSound);
  // Greys the seat and its cards, and has the dealer say so.
  void PackedAvatar(int seat);

  // A computer player's badge shows its stake for a moment.
  void ShowAplyerBidOnUI(int seat);
  void ShowAllBidInUI();
  void EnableSeeCardBtn(bool shown) const { view.seeCards.SetActive(shown); }

  // These leave the person's cards as they are.
  void ResizeCard(int seat, bool gameEnd);
  void ResizeAIPlayerCardScale(int seat);
  void SetCardDefaultSize(int seat);
  // Upright, so that they can be read.
  void TurnCardsUp(int seat);

  void DisablePlayerCardSeenText();
  void ResetingAvatars();
  void ResetAvatar(int seat);
  void HideAllTopScorerIndications();

 private:
  void Start() override;
  TeenPattieAvatarLoader& Loader(int seat) const { return view.places.at(seat).loader; }
  TeenPattieCardPool& Pool(int seat) const { return view.places.at(seat).cards; }
};

}  // namespace orlimar::teen_patti

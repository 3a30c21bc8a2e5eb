#pragma once

#include "games/teen_patti/table_part.hpp"
#include "kit/panels/refill_panel.hpp"

namespace orlimar::teen_patti {

// Holds the person's turn, or the boot before a hand, with no time-out, until there are chips to play on with.
class Refill : public TablePart {
 public:
  Refill(Node& node, TeenPattieUIManager& ui, const TableView& view);

  // Offers a refill, or sends a person who cannot pay for one to the lobby.
  void EnableRewardPanel(Action callback);
  // The same for a stack that cannot pay the boot; `boot` is called once there are the chips.
  void HoldBoot(Action boot);

  // Both grant a stack for an advert, and also when there is none to show. After the first the held turn opens; after
  // the second it ends without a stake; a held boot is taken after either. Neither does anything unless something is
  // held.
  void WatchAd();
  void ReWatchAd();

 private:
  void OnRefillButtonClick();
  void YesAd() { ReWatchAd(); }
  void NoAd();
  void Hold(Action held, std::function<void(Action)> goOn);
  void GrantForAdvert(std::function<void(Action)> goOn);
  // Gives up the held turn.
  Action AddStack();
  static void LoadMainmenu();

  RefillPanel& panel;
  Action _mHoldAction;
  // What a refill does with the held action.
  std::function<void(Action)> resume;
};

}  // namespace orlimar::teen_patti

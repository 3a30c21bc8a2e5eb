#pragma once

#include "engine/ui/widgets.hpp"

namespace orlimar {

// Offers a player whose stack has run out a new one, or the way home: root.AddComponent<RefillPanel>(). The table hands
// out the chips and then calls HideRefillPanel.
class RefillPanel : public Component {
 public:
  static constexpr int kRefillChips = 50000;

  // With `offerAdvert` there is a third button, which raises `advertChosen`.
  explicit RefillPanel(Node& node, bool offerAdvert = false);

  // Whether the coins in the wallet beyond the chips `onTable` (which are counted in it) cover a refill. If not, the
  // table sends the player to the lobby instead.
  static bool CanAfford(int onTable);
  // The stack after a refill. The chips are coins of the wallet that move on to the table, so nothing is charged.
  static int RefilledStack(int onTable);

  void ShowRefillPanel();
  // It takes no more taps, slides away and then toasts that the coins were refilled.
  void HideRefillPanel();
  bool IsOpen() const { return open; }

  Signal<> refillChosen;
  Signal<> advertChosen;

 private:
  Dialog& dialog;
  Tween slide;
  bool open = false;
};

}  // namespace orlimar

#pragma once

#include "kit/gifts/gift_flights.hpp"
#include "kit/gifts/gift_panel.hpp"

namespace orlimar {

// Gifts between the seats of a table, with or without a room. A local seat is one as this screen has it, with the
// player at 0; a global seat is the room's number for it. By itself it charges nothing: see AddGifts.
class GiftManager : public Singleton<GiftManager> {
 public:
  using Action = std::function<void()>;

  // `node` has to cover the screen.
  GiftManager(Node& node, GiftSeats seats);

  // Opens the panel for a gift to that local seat.
  void OpenFor(int receiver);
  // For the receiver that AvatarIndex and ReceiverGlobalIndex name.
  void ShowGiftPanel();
  void HideGiftPanel();
  bool IsPanelOpen() const { return panelOpen; }

  // `callback` runs when a gift that the wallet covers is chosen, with its price in EmojiAmount.
  void AddPopularGiftBtnListeners(const Action& callback) { Bind(view.popularGifts, callback); }
  void AddAllGiftBtnListeners(const Action& callback) { Bind(view.allGifts, callback); }
  // `callback` runs when the cross has closed the panel.
  void CloseGiftPanel(Action callback);

  // Seats are local. The room hears only of the player's own gifts, so this also serves for the computer players'.
  // A seat or gift that does not exist sends nothing.
  void SendGift(int receiverIndex, int buttonIndex, int senderIndex, bool isFromAllGifts = false,
                const Action& callback = {});
  // Seats are global.
  void GiftFromRPC(int receiverIndex, int buttonIndex, int senderIndex, bool isFromAllGifts = false);

  static bool FakeOfflinePlay();
  int GlobalToLocalPos(int globalPos) const;
  // 0 for a text that is no number.
  static int ConvertEmojiAmount(std::string_view amount);

  // The player's seat in the room, if there is one when the manager is made.
  int ClientGlobalIndex = 0;
  int ReceiverGlobalIndex = 0;
  int AvatarIndex = 0;
  int EmojiAmount = 0;

 private:
  void Bind(const std::vector<GiftButton>& gifts, const Action& callback);
  void Purchase(const GiftButton& gift, const Action& callback);

  GiftFlights& flights;
  GiftPanelView view;
  Tween giftSequence;
  bool panelOpen = false;
};

using HazariGiftManager = GiftManager;
using NineCardGiftManager = GiftManager;

// Gifts that are paid from the wallet. Each seat's gift button opens the panel once the table shows that button. For a
// balance on screen, listen to the wallet.
GiftManager& AddGifts(Node& root, const GiftSeats& seats);

}  // namespace orlimar

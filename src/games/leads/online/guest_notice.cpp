/*
 * Listens for the end of each deal-in and shows a guest the warning once per table.
 */
#include "games/leads/online/guest_notice.hpp"

#include "account/session.hpp"
#include "platform/device/preferences.hpp"
#include "services/toast/toast.hpp"

namespace orlimar::leads {

GuestNotice::GuestNotice(Node& node, PlayerHand& hand) : Component(node) {
  hand.dealtIn.Connect(*this, [this] {
    // A stored token means the player is no guest. The flag is set only when the toast is shown.
    if (shown || Use<Preferences>().HasKey(PlayfabConstants::FacebookTokenKey)) return;
    shown = true;
    ShowToast(Caption{"Coin won't be saved in guest mode.", "অতিথি হিসেবে খেললে কয়েন জমা থাকবে না।"});
  });
}

}  // namespace orlimar::leads

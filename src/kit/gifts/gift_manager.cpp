/*
 * Runs the gift panel and takes a gift from the tap to the flight. OpenFor notes the receiver, a
 * tap on a gift leads to Purchase and on to SendGift, which runs the payment callback, tells the
 * room and launches the flight. Gifts from the room arrive in GiftFromRPC and join at SendGift.
 * Seats are counted in two ways: locally, with the player at 0, and globally, as the room numbers
 * them, with ClientGlobalIndex to convert between them.
 */
#include "kit/gifts/gift_manager.hpp"

#include "account/coins/coin_system.hpp"
#include "base/log.hpp"
#include "base/text.hpp"
#include "kit/gifts/gift_catalogue.hpp"
#include "platform/rooms/room_client.hpp"
#include "services/services.hpp"

namespace orlimar {
namespace {

constexpr float kHiddenX = 1600;
constexpr float kSlideInSeconds = 0.5f;
constexpr float kFadeInSeconds = 0.35f;
constexpr float kSlideOutSeconds = 0.4f;
constexpr float kFadeOutSeconds = 0.25f;
constexpr float kDimmerOpacity = 0.5f;

}  // namespace

GiftManager::GiftManager(Node& node, GiftSeats seats)
    : Singleton(node), flights(node.AddComponent<GiftFlights>(std::move(seats))), view(BuildGiftPanel(node)) {
  view.dialog.panel.SetPosition({kHiddenX, view.dialog.panel.Position().y});
  view.dialog.dimmer.SetOpacity(0);
  view.dialog.dimmer.Events().clicked.Connect(*this, [this](const Pointer&) { HideGiftPanel(); });
  // AddGifts makes these three calls again with the payment and the click sound; until then the
  // buttons have no callback.
  AddPopularGiftBtnListeners({});
  AddAllGiftBtnListeners({});
  CloseGiftPanel({});

  // The offline scenes use no room, so gifts are neither sent nor received there.
  if (FakeOfflinePlay()) return;
  auto& rooms = Use<RoomClient>();
  ClientGlobalIndex = rooms.LocalSeat().value_or(0);
  // The server passes a gift on only from the owner of the sending seat.
  rooms.On<calls::GiftFromRPC>(*this, [this](const calls::GiftFromRPC& call) {
    GiftFromRPC(call.receiverSeat, call.gift, call.seat, call.isFromAllGifts);
  });
}

void GiftManager::OpenFor(int receiver) {
  AvatarIndex = receiver;
  // A player at global seat 2 who picks local seat 3 sends to (3 + 2) % 4 = 1.
  ReceiverGlobalIndex = (receiver + ClientGlobalIndex) % kGiftSeats;
  ShowGiftPanel();
}

void GiftManager::ShowGiftPanel() {
  panelOpen = true;
  // A hide still running would otherwise switch the dialog off again at its end.
  giftSequence.Kill();
  view.dialog.SetActive(true);
  view.dialog.SetBlocksTouches(true);
  giftSequence = Sequence(*this)
                     .Join(MoveXTo(view.dialog.panel, 0, kSlideInSeconds))
                     .Join(FadeTo(view.dialog.dimmer, kDimmerOpacity, kFadeInSeconds));
}

void GiftManager::HideGiftPanel() {
  panelOpen = false;
  giftSequence.Kill();
  // Or a double tap would buy two gifts.
  view.dialog.SetBlocksTouches(false);
  giftSequence = Sequence(*this)
                     .Join(MoveXTo(view.dialog.panel, kHiddenX, kSlideOutSeconds))
                     .Join(FadeTo(view.dialog.dimmer, 0, kFadeOutSeconds))
                     .OnComplete([this] { view.dialog.SetActive(false); });
}

void GiftManager::CloseGiftPanel(Action callback) {
  view.cross.clicked.Rebind(*this, [this, callback = std::move(callback)] {
    HideGiftPanel();
    if (callback) callback();
  });
}

void GiftManager::Bind(const std::vector<GiftButton>& gifts, const Action& callback) {
  for (const GiftButton& gift : gifts) {
    // Rebinding replaces the earlier handler, so that one tap makes one purchase. The handler
    // holds copies, as both references may be gone by the time of the tap.
    gift.giftButton.clicked.Rebind(*this, [this, gift, callback] { Purchase(gift, callback); });
  }
}

void GiftManager::Purchase(const GiftButton& gift, const Action& callback) {
  HideGiftPanel();
  // Has to be set before SendGift, whose callback from AddGifts deducts EmojiAmount.
  EmojiAmount = ConvertEmojiAmount(gift.giftAmountTxt.Text());
  if (!CoinSystem::Instance()->HasEnoughBalance(EmojiAmount))
    return ShowToast(Caption{"Not enough balance", "যথেষ্ট কয়েন নেই"});
  SendGift(AvatarIndex, gift.buttonIndex, 0, false, callback);
}

void GiftManager::SendGift(int receiverIndex, int buttonIndex, int senderIndex, bool isFromAllGifts,
                           const Action& callback) {
  // Comes before the callback, so that nothing is paid for a gift that can't fly. Gift numbers
  // from the room pass through here too, before they index kGifts.
  if (!flights.HasSeat(receiverIndex) || !flights.HasSeat(senderIndex) || buttonIndex < 0 ||
      buttonIndex >= kGiftCount) {
    return LogWarning("There is no gift {} from seat {} to seat {}", buttonIndex, senderIndex, receiverIndex);
  }
  if (callback) callback();
  // Only the player's own gifts go out; one that came from the room has another sender and is just
  // shown.
  if (senderIndex == 0 && !FakeOfflinePlay()) {
    Use<RoomClient>().Send(calls::GiftFromRPC{.receiverSeat = ReceiverGlobalIndex,
                                              .gift = buttonIndex,
                                              .seat = ClientGlobalIndex,
                                              .isFromAllGifts = isFromAllGifts});
  }
  flights.Launch(senderIndex, receiverIndex, buttonIndex);
}

void GiftManager::GiftFromRPC(int receiverIndex, int buttonIndex, int senderIndex, bool isFromAllGifts) {
  if (!IsRoomSeat(receiverIndex) || !IsRoomSeat(senderIndex)) return;
  const int receiver = GlobalToLocalPos(receiverIndex);
  const int sender = GlobalToLocalPos(senderIndex);
  LogDebug("GiftDebug global {} to {}, local {} to {}", senderIndex, receiverIndex, sender, receiver);
  // The player's own gift was launched when it was sent, so its echo from the room must not fly
  // again.
  if (sender != 0) SendGift(receiver, buttonIndex, sender, isFromAllGifts);
}

bool GiftManager::FakeOfflinePlay() {
  const std::string& current = SceneLoader::Instance()->GetCurrentSceneName();
  return current == scene::kHazariOffline || current == scene::kNineCardOffline;
}

int GiftManager::GlobalToLocalPos(int globalPos) const {
  // Adding kGiftSeats keeps the remainder from going negative: with the player at 2, global seat 1
  // becomes (1 - 2 + 4) % 4 = 3.
  return (globalPos - ClientGlobalIndex + kGiftSeats) % kGiftSeats;
}

int GiftManager::ConvertEmojiAmount(std::string_view amount) {
  const std::optional<int> price = ParseInt(amount);
  price ? LogDebug("Gift Converted amount {}", *price) : LogDebug("Gift Could not be parsed the amount ");
  return price.value_or(0);
}

GiftManager& AddGifts(Node& root, const GiftSeats& seats) {
  GiftManager& gifts = root.AddComponent<GiftManager>(seats);
  const auto pay = [&gifts] {
    PlayClick();
    CoinSystem::Instance()->DeductCoins(gifts.EmojiAmount);
  };
  gifts.AddPopularGiftBtnListeners(pay);
  gifts.AddAllGiftBtnListeners(pay);
  gifts.CloseGiftPanel(PlayClick);
  for (int seat = 0; seat < std::ssize(seats); ++seat) {
    // An empty seat gets no handler but still counts, so that the number matches the seat's place
    // in the flights.
    if (seats[seat]) WithClick(seats[seat]->giftButton).OnClick(gifts, [&gifts, seat] { gifts.OpenFor(seat); });
  }
  return gifts;
}

}  // namespace orlimar

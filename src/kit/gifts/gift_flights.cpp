/*
 * Animates a gift from one seat to another as a chain of timed steps. Launch locks the receiver's
 * gift button and starts Fly, which grows the picture at the sender, moves it, holds it while the
 * sound plays and then waits on ShowLanded, which lays it by the receiver and at last makes it the
 * button's icon. The count giftsOnTheirWay links overlapping gifts to one receiver. The receiver's
 * seat can vanish during the waits, so it is checked again after them.
 */
#include "kit/gifts/gift_flights.hpp"

#include "kit/gifts/gift_catalogue.hpp"
#include "services/sound/emoji_audio_manager.hpp"

namespace orlimar {
namespace {

constexpr float kMoveSeconds = 0.4f;
constexpr float kMoveToSelfSeconds = 0.1f;
constexpr float kLandedSeconds = 3;
constexpr float kBadgeScale = 1.5f;
constexpr float kFlierSide = 96;
constexpr float kLandedSide = 64;
constexpr Vec2 kInHands{-26, -12};
constexpr Vec2 kOnHead{0, 49};

Image& AddGiftImage(Node& parent, std::string name, float side, int order) {
  Image& image = Hidden(AddImage(parent, std::move(name), At(0, 0, side, side)));
  image.SetSortingOrder(order);
  return image;
}

}  // namespace

GiftFlights::GiftFlights(Node& node, GiftSeats seats) : Component(node) {
  // Fly uses the sound manager without a check, so one has to exist before the first launch.
  if (!EmojiAudioManager::Instance()) node.AddComponent<EmojiAudioManager>();
  for (Handle<SeatView>& seat : seats) {
    places.push_back({std::move(seat), AddGiftImage(node, "flying_gift", kFlierSide, layer::kBanner),
                      AddGiftImage(node, "flying_gift", kFlierSide, layer::kBanner),
                      AddGiftImage(node, "landed_gift", kLandedSide, layer::kLifted)});
  }
}

void GiftFlights::Launch(int sender, int receiver, int gift) {
  Place& from = places[sender];
  Place& to = places[receiver];
  to.landed.SetActive(false);
  to.seat->giftButton.SetInteractable(false);
  ++to.giftsOnTheirWay;
  StartRoutine(Fly(from.flier.IsActive() ? &from.extraFlier : &from.flier, sender, receiver, gift));
}

Routine GiftFlights::Fly(Image* flier, int sender, int receiver, int gift) {
  const float moveSeconds = sender == 0 && receiver == 0 ? kMoveToSelfSeconds : kMoveSeconds;
  Tween::KillAll(*flier);
  flier->SetSprite(kGifts[gift].art).SetActive(true);
  flier->SetCanvasPosition(places[sender].seat->CanvasPosition());
  flier->SetRotation(0);
  flier->SetScale(0);
  ScaleTo(*flier, 1, moveSeconds).Ease(ease::OutBack);
  MoveOnCanvasTo(*flier, places[receiver].seat->CanvasPosition(), moveSeconds).Delay(moveSeconds);
  // Growing and moving follow each other: 0.4 + 0.4 = 0.8 seconds, or 0.2 for the player's gift to
  // themselves.
  co_await Seconds(2 * moveSeconds);

  EmojiAudioManager::Instance()->PlayExtraMusic(gift);
  PunchRotation(*flier, 14, kGifts[gift].holdSeconds, 5);
  if (HasSeat(receiver)) places[receiver].seat->sparkles.Play();
  co_await Seconds(kGifts[gift].holdSeconds);

  EmojiAudioManager::Instance()->ExtraMusicSource.Stop();
  flier->SetActive(false);
  co_await ShowLanded(receiver, gift);
}

Routine GiftFlights::ShowLanded(int receiver, int gift) {
  if (!HasSeat(receiver)) co_return;
  Place& place = places[receiver];
  place.landed.SetSprite(kGifts[gift].art).SetActive(true);
  place.landed.SetCanvasPosition(place.seat->ToCanvas().Apply(gift == kTomatoGift ? kOnHead : kInHands));
  co_await Seconds(kLandedSeconds);

  if (!place.seat) co_return;
  Button& button = place.seat->giftButton.SetIcon(kGifts[gift].art);
  button.icon.SetScale(kBadgeScale);
  // With two gifts on their way, the first to finish lowers the count to 1 and leaves the lock and
  // the lying picture to the second.
  if (--place.giftsOnTheirWay > 0) co_return;
  button.SetInteractable(true);
  place.landed.SetActive(false);
}

}  // namespace orlimar

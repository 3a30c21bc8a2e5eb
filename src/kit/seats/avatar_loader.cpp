/*
 * Drives the marks that single out one seat at the table. Most of them are parts of the SeatView
 * it is given, and it adds the turn border and the star itself. Marks that pop in share
 * ShowWithPop, while the picture's size has a tween of its own.
 */
#include "kit/seats/avatar_loader.hpp"

namespace orlimar {
namespace {

constexpr float kPopSeconds = 0.35f;

// Stops the old pop first, since it would go on scaling the mark. Hiding is immediate, and showing
// a mark that is already shown pops it again.
void ShowWithPop(Node& mark, bool shown) {
  Tween::KillAll(mark);
  mark.SetActive(shown);
  if (!shown) return;
  mark.SetScale(0);
  ScaleTo(mark, 1, kPopSeconds).Ease(ease::OutBack);
}

}  // namespace

AvatarLoader::AvatarLoader(Node& node, SeatView& seat)
    : Component(node),
      seat(seat),
      loader(seat.ring),
      Border2(Hidden(AddPlate(seat.portrait, "turn_border", Filling(6), theme::Glow(theme::kGoldTop, kRound, 12)))),
      Dealer(seat.dealerMark),
      StarImage(Hidden(AddImage(seat, "top_scorer", At(46, -20, 34, 34), "level_star"))) {
  // It was added last; moving it to the front of the order puts it behind the picture.
  Border2.SetSiblingIndex(0);
}

void AvatarLoader::StartLoad(std::function<void()> endCallback) {
  loader.Run(kTurnSeconds, std::move(endCallback), ease::OutQuad);
}

void AvatarLoader::ScalePicture(float scale, float seconds) {
  // An unfinished change would otherwise overwrite the new size, even one that is set at once.
  resizing.Kill();
  if (seconds <= 0) return seat.portrait.SetScale(scale);
  resizing = ScaleTo(seat.portrait, scale, seconds);
}

void AvatarLoader::ShowDealer(bool state) { ShowWithPop(Dealer, state); }

void AvatarLoader::ShowTopScorerIndication(bool state, bool isOnRight) {
  const Vec2 place = StarImage.Position();
  // Sets the sign of x and doesn't flip it, so repeated calls agree: 46 or -46 becomes -46 for a
  // seat on the right.
  StarImage.SetPosition({std::copysign(place.x, isOnRight ? -1.f : 1.f), place.y});
  ShowWithPop(StarImage, state);
}

}  // namespace orlimar

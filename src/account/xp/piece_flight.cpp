/*
 * Sends sprites from a holder to a point on the canvas. One routine launches them a hundredth of a
 * second apart; each then bursts outwards, rests, and flies along a bent path, calling onLanded at
 * its end.
 */
#include "account/xp/piece_flight.hpp"

#include <cmath>
#include <numbers>

#include "engine/ui/widgets.hpp"

namespace orlimar {
namespace {

constexpr double kBetweenPieces = 0.01;
constexpr float kBurstSeconds = 0.3f;
constexpr float kLongestRest = 0.8f;
constexpr float kFlightSeconds = 1;
constexpr double kPieceLifetime = 5;

Vec2 InsideUnitCircle(Random& random) {
  const float angle = random.Between(0, 2 * std::numbers::pi_v<float>);
  // The square root spreads the points evenly over the disc; a plain random radius would crowd
  // them at the centre.
  return std::sqrt(random.Value()) * Vec2(std::cos(angle), std::sin(angle));
}

void Launch(Node& holder, Vec2 target, const PieceFlight& flight) {
  Random& random = holder.GetRandom();
  Image& piece = AddImage(holder, "piece", At(0, 0, flight.size, flight.size), flight.sprite);
  piece.SetSiblingIndex(0);
  piece.SetSortingOrder(layer::kFlight);

  const Vec2 start = holder.CanvasPosition();
  const Vec2 burst = start + FromWorld(InsideUnitCircle(random));
  const Vec2 bend = (start + target) / Vec2{random.Between(1.2f, 1.5f), random.Between(1.5f, 2.5f)};
  MoveOnCanvasTo(piece, burst, kBurstSeconds).Ease(ease::OutExpo);
  MoveAlong(piece, {bend, target}, kFlightSeconds)
      .Ease(ease::InExpo)
      .Delay(random.Between(kBurstSeconds, kLongestRest))
      .OnComplete([&piece, onLanded = flight.onLanded] {
        piece.SetScale(0);
        if (onLanded) onLanded();
      });
  // Landing comes at most 0.8 + 1 seconds after launch, so the piece is already scaled to nothing
  // when it is destroyed.
  piece.After(kPieceLifetime, [&piece] { piece.Destroy(); });
}

Routine LaunchAll(Node* holder, Vec2 target, PieceFlight flight) {
  for (int i = 0; i < flight.count; ++i) {
    Launch(*holder, target, flight);
    co_await Seconds(kBetweenPieces);
  }
}

}  // namespace

void FlyPieces(Node& holder, Vec2 target, PieceFlight flight) {
  holder.StartRoutine(LaunchAll(&holder, target, std::move(flight)));
}

}  // namespace orlimar

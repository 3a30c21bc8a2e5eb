/*
 * Shapes the progress of tweens. The ease-in curves are the base, and most others are built by
 * turning them round or joining two halves. Through instead makes a curve from given points.
 */
#include "engine/tween/ease.hpp"

namespace orlimar::ease {
namespace {

// With this value InBack dips to about -0.1 near t = 0.42 before it rises.
constexpr float kOvershoot = 1.70158f;

// Runs the curve from its end: OutQuad(0.25) is 1 - 0.75 * 0.75 = 0.4375.
float Mirrored(float (*in)(float), float t) { return 1 - in(1 - t); }
// Both halves meet at 0.5. InOutQuad gives 0.125 at 0.25 and 0.875 at 0.75.
float BothEnds(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Linear(float t) { return t; }
float InQuad(float t) { return t * t; }
float OutQuad(float t) { return Mirrored(InQuad, t); }
float InOutQuad(float t) { return BothEnds(InQuad, t); }
float InCubic(float t) { return t * t * t; }
float OutCubic(float t) { return Mirrored(InCubic, t); }
float OutQuart(float t) { return 1 - InQuad(InQuad(1 - t)); }
float InOutSine(float t) { return (1 - std::cos(Radians(180 * t))) / 2; }
// The formula alone would start at 2^-10, not at 0.
float InExpo(float t) { return t <= 0 ? 0 : std::exp2(10 * (t - 1)); }
float OutExpo(float t) { return Mirrored(InExpo, t); }
float InOutExpo(float t) { return BothEnds(InExpo, t); }
float InBack(float t) { return t * t * (t + kOvershoot * (t - 1)); }
float OutBack(float t) { return Mirrored(InBack, t); }
float InOutBack(float t) { return BothEnds(InBack, t); }

EaseCurve Through(std::vector<Vec2> points) {
  if (points.empty()) return Linear;
  return [points = std::move(points)](float t) {
    // The strict comparison keeps the divisor below above zero, even for two points at the same
    // time, which make a jump. Outside the points the nearest end's value holds.
    const auto next = std::ranges::find_if(points, [t](Vec2 point) { return point.x > t; });
    if (next == points.begin()) return next->y;
    const Vec2 last = *std::prev(next);
    return next == points.end() ? last.y : Lerp(last.y, next->y, (t - last.x) / (next->x - last.x));
  };
}

}  // namespace orlimar::ease

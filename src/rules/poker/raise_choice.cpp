/*
 * Turns a wanted sum, a step or a slider position into an amount and the slider position to show
 * with it. Amounts are rounded to the unit, but the greatest bet is offered as it is, even when it
 * is no multiple of 50.
 */
#include "rules/poker/raise_choice.hpp"

#include <algorithm>
#include <cmath>

#include "rules/poker/helper_methods.hpp"

namespace orlimar::poker {
namespace {

constexpr int kUnit = 50;
constexpr int kStepsToGreatest = 10;
constexpr float kSliderNotches = 100;

float SliderAt(int part, int whole) {
  return std::nearbyint(static_cast<float>(part) / static_cast<float>(whole) * kSliderNotches) / kSliderNotches;
}

// A greatest bet not above kMinBet leaves nothing to slide, so the slider stays at 0.
RaiseChoice Greatest(int maxBet) { return {maxBet, maxBet > kMinBet ? 1.f : 0.f}; }

}  // namespace

RaiseChoice ChooseRaise(int wanted, int maxBet) {
  if (wanted < kMinBet) return {};
  const int amount = RoundUpTo(kUnit, wanted);
  return amount >= maxBet ? Greatest(maxBet) : RaiseChoice{amount, SliderAt(amount, maxBet)};
}

RaiseChoice StepRaise(RaiseChoice from, int direction, int maxBet) {
  const int stepped = (from.slider == 0 ? kMinBet : from.amount) + direction * (maxBet / kStepsToGreatest);
  // Rounding goes the way of the step, so that a small tenth still moves the amount: with a
  // greatest bet of 300, 200 goes up through 230 to 250 and down through 170 to 150.
  const int amount = direction > 0 ? RoundUpTo(kUnit, stepped) : stepped / kUnit * kUnit;
  if (amount < kMinBet) return {};
  // Here the amount is at least kMinBet and below `maxBet`, so the divisor is above 0.
  return amount >= maxBet ? Greatest(maxBet) : RaiseChoice{amount, SliderAt(amount - kMinBet, maxBet - kMinBet)};
}

RaiseChoice SlideRaise(float slider, int maxBet) {
  if (maxBet <= kMinBet) return {};
  const int amount = RoundUpTo(kUnit, static_cast<int>(slider * static_cast<float>(maxBet)));
  return {std::clamp(amount, kMinBet, maxBet), slider};
}

}  // namespace orlimar::poker

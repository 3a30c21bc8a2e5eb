/*
 * Draws a countdown as a ring, with one tween that drives both the fill and the blend between two
 * colours; Run, Stop and IsRunning all work on that tween.
 */
#include "kit/seats/turn_ring.hpp"

#include "engine/ui/theme.hpp"

namespace orlimar {
namespace {

constexpr float kWidth = 6;
constexpr Color kPureRed{1, 0, 0, 1};

}  // namespace

TurnRing::TurnRing(Node& parent, std::string name)
    : Plate(parent, std::move(name), theme::Ring(kWhite, kWidth)), startColor(theme::kGreen), endColor(kPureRed) {
  SetFillMode(FillMode::kClockwise);
  SetFill(0);
  SetTint(startColor);
}

void TurnRing::Run(float seconds, std::function<void()> onEnd, EaseCurve curve) {
  // Stop also sets the fill to zero, so the full ring has to be set after it.
  Stop();
  SetFill(1);
  SetTint(startColor);
  countdown = FillTo(*this, 0, seconds).Ease(std::move(curve)).OnUpdate([this] {
    SetTint(Lerp(startColor, endColor, countdown.ElapsedFraction()));
  });
  if (onEnd) countdown.OnComplete(std::move(onEnd));
}

void TurnRing::Stop() {
  countdown.Kill();
  SetFill(0);
}

}  // namespace orlimar

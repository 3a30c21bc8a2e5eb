/*
 * Flips a switch on each click and slides its knob across. SetOn ignores an unchanged value;
 * otherwise it lets SetOnSilently do the work and then raises `changed`.
 */
#include "engine/ui/toggle.hpp"

#include "engine/tween/tweens.hpp"
#include "engine/ui/theme.hpp"

namespace orlimar {
namespace {

constexpr PlateStyle kOffTrack = theme::Flat(Rgb(0x4a5080), kRound);
constexpr PlateStyle kKnob{.bottom = Rgb(0xdfe2f2), .radius = kRound, .shadow = 4};
constexpr float kKnobSide = 30;
// At 19 off centre the knob's outer edge is at 19 + 15 = 34, which leaves 4 of the half-track's
// 38.
constexpr float kKnobTravel = 19;
constexpr float kSlideSeconds = 0.12f;

}  // namespace

Toggle::Toggle(Node& parent, std::string name, bool on)
    : Node(parent, std::move(name)),
      track(AddChild<Plate>("track", At(0, 0, 76, 38), on ? theme::kGreenPill : kOffTrack)),
      knob(AddChild<Plate>("knob", At(on ? kKnobTravel : -kKnobTravel, 0, kKnobSide, kKnobSide), kKnob)),
      on(on) {
  // Here `on` would name the constructor's parameter, so the field is read through IsOn.
  Events().clicked.Connect(*this, [this](const Pointer&) { SetOn(!IsOn()); });
}

void Toggle::SetOn(bool value) {
  if (value == on) return;
  SetOnSilently(value);
  changed.Raise(value);
}

void Toggle::SetOnSilently(bool value) {
  on = value;
  track.SetStyle(on ? theme::kGreenPill : kOffTrack);
  MoveXTo(knob, on ? kKnobTravel : -kKnobTravel, kSlideSeconds);
}

}  // namespace orlimar

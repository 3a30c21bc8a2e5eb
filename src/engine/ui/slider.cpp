/*
 * Shows a value as the filled share of a track and lets a press or drag choose it. Follow turns
 * the pointer's place into a value, SetValue raises `changed` when the result differs, and
 * SetValueSilently does the clamping and moves both fill and knob.
 */
#include "engine/ui/slider.hpp"

#include "engine/ui/theme.hpp"

namespace orlimar {
namespace {

constexpr float kKnobSide = 34;
constexpr float kBarHeight = 12;
constexpr PlateStyle kKnob{.top = theme::kGoldTop,
                           .bottom = theme::kGoldBottom,
                           .radius = kRound,
                           .border = kWhite,
                           .borderWidth = 2,
                           .shadow = 6};

}  // namespace

ProgressBar::ProgressBar(Node& parent, std::string name, const PlateStyle& fillStyle)
    : Plate(parent, std::move(name), theme::kTrack), bar(AddChild<Plate>("bar", {}, fillStyle)) {}

void ProgressBar::SetValue(float value) {
  share = std::clamp(value, 0.f, 1.f);
  // It grows from a dot, since anything shorter would stick out of the track's round end.
  const float dot = share > 0 ? Size().y * (1 - share) : 0;
  // The width is the share of the track plus the dot, with the left edge held: on a track of 200
  // by 12, 0.5 gives 106 centred at -47, which starts at -100.
  bar.Place({.position = {dot / 2, 0}, .size = {dot, 0}, .anchor = {(share - 1) / 2, 0}, .stretch = {share, 1}});
}

Tween FillTo(ProgressBar& bar, float share, float seconds) {
  return Tween(bar, seconds, [&bar, share] {
    return [&bar, from = bar.Value(), share](float t) { bar.SetValue(Lerp(from, share, t)); };
  });
}

Slider::Slider(Node& parent, std::string name)
    : Node(parent, std::move(name)),
      bar(AddChild<ProgressBar>("track", {.size = {-kKnobSide, kBarHeight}, .stretch = {1, 0}}, theme::kGoldPill)),
      knob(bar.AddChild<Plate>("knob", {}, kKnob)) {
  SetValueSilently(0);
  Events().pressed.Connect(*this, [this](const Pointer& pointer) { Follow(pointer); });
  Events().dragged.Connect(*this, [this](const Pointer& pointer) { Follow(pointer); });
}

void Slider::SetRange(float leastValue, float greatestValue, bool wholeNumbersOnly) {
  least = leastValue;
  // The clamp needs its ends in order; a reversed range shrinks to its least value.
  greatest = std::max(leastValue, greatestValue);
  wholeNumbers = wholeNumbersOnly;
  SetValue(value);
}

void Slider::SetValue(float wanted) {
  const float before = value;
  SetValueSilently(wanted);
  if (value != before) changed.Raise(value);
}

void Slider::SetValueSilently(float wanted) {
  value = std::clamp(wholeNumbers ? std::round(wanted) : wanted, least, greatest);
  bar.SetValue(Share());
  knob.Place(At(0, 0, kKnobSide, kKnobSide).From({Share() - 0.5f, 0}));
}

void Slider::Follow(const Pointer& pointer) {
  // Local x runs from the bar's centre: on a bar 200 wide, 50 gives 0.25 + 0.5 = 0.75 of the
  // range.
  if (bar.Size().x > 0) SetValue(Lerp(least, greatest, bar.FromCanvas(pointer.position).x / bar.Size().x + 0.5f));
}

}  // namespace orlimar

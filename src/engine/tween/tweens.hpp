#pragma once

#include <vector>

#include "engine/node.hpp"
#include "engine/tween/tween.hpp"

// Each starts from the value that its node has when the tween begins. A second tween of one property does not end the
// first: both run, and the newer writes last.
namespace orlimar {

Tween MoveTo(Node& node, Vec2 position, float seconds);
Tween MoveXTo(Node& node, float x, float seconds);
Tween MoveYTo(Node& node, float y, float seconds);
Tween MoveAnchoredTo(Node& node, Vec2 position, float seconds);
Tween MoveOnCanvasTo(Node& node, Vec2 position, float seconds);
Tween MoveInWorldTo(Node& node, Vec2 position, float seconds);
// At an even pace along a Catmull-Rom curve from where the node is through these canvas points.
Tween MoveAlong(Node& node, std::vector<Vec2> canvasPoints, float seconds);

Tween ScaleTo(Node& node, Vec2 scale, float seconds);
Tween ScaleTo(Node& node, float scale, float seconds);
Tween ResizeTo(Node& node, Vec2 size, float seconds);
// The shorter way round.
Tween RotateTo(Node& node, float degrees, float seconds);
// Through the whole angle, however many turns that is.
Tween RotateBy(Node& node, float degrees, float seconds);
Tween FadeTo(Node& node, float opacity, float seconds);
Tween TintTo(Node& node, Color tint, float seconds);

Tween TweenValue(StageObject& owner, float from, float to, float seconds, std::function<void(float)> write);

// These swing out by up to the amount, `vibrato` times a second, die down, and end where they began.
inline constexpr int kDefaultVibrato = 10;
Tween PunchPosition(Node& node, Vec2 amount, float seconds, int vibrato = kDefaultVibrato);
Tween PunchScale(Node& node, Vec2 amount, float seconds, int vibrato = kDefaultVibrato);
Tween PunchRotation(Node& node, float degrees, float seconds, int vibrato = kDefaultVibrato);
// `randomness` is how many degrees each swing may stray from straight back.
Tween ShakePosition(Node& node, float strength, float seconds, int vibrato = kDefaultVibrato, float randomness = 90);
Tween ShakeScale(Node& node, float strength, float seconds, int vibrato = kDefaultVibrato, float randomness = 90);

}  // namespace orlimar

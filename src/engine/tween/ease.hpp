#pragma once

#include <functional>
#include <vector>

#include "engine/geometry.hpp"

namespace orlimar {

// Maps the share of a tween's time that has passed to the share of its way.
using EaseCurve = std::function<float(float)>;

namespace ease {

float Linear(float t);
float InQuad(float t);
float OutQuad(float t);
float InOutQuad(float t);
float InCubic(float t);
float OutCubic(float t);
float OutQuart(float t);
float InOutSine(float t);
float InExpo(float t);
float OutExpo(float t);
float InOutExpo(float t);
float InBack(float t);
float OutBack(float t);
float InOutBack(float t);

// Straight lines through (time, way) points given in order of time.
EaseCurve Through(std::vector<Vec2> points);

}  // namespace ease
}  // namespace orlimar

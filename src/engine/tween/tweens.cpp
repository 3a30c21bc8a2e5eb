/*
 * Builds tweens that write node properties. Apart from TweenValue, whose start is given, each
 * hands Tween a begin function that reads the starting value when the tween begins and returns the
 * function that writes the value for a share of the way. Plain properties go through
 * TweenProperty, while punches and shakes work out a row of fading offsets in Wobble and add them
 * to the value at rest. Nodes are captured by reference, which relies on a tween ending with its
 * target.
 */
#include "engine/tween/tweens.hpp"

#include <algorithm>

namespace orlimar {
namespace {

template <typename T>
using Getter = T (Node::*)() const;
template <typename T>
using Setter = void (Node::*)(T);

template <typename T>
Tween TweenProperty(Node& node, Getter<T> get, Setter<T> set, T to, float seconds) {
  return Tween(node, seconds, [&node, get, set, to] {
    // `from` is read here, in the inner capture, and not when the tween is made; otherwise a
    // delayed tween would jump back to an outdated value.
    return [&node, set, from = (node.*get)(), to](float t) { (node.*set)(Lerp(from, to, t)); };
  });
}

Tween MoveAxis(Node& node, int axis, float to, float seconds) {
  return Tween(node, seconds, [&node, axis, to] {
    return [&node, axis, from = node.Position()[axis], to](float t) {
      // Reads the position afresh on each write and changes one axis, so that tweens of x and y
      // can run side by side.
      Vec2 position = node.Position();
      position[axis] = Lerp(from, to, t);
      node.SetPosition(position);
    };
  });
}

// The point a share `t` of the way along evenly timed stops.
template <typename T>
T AlongStops(const std::vector<T>& stops, float t, float (*curve)(float)) {
  const int last = static_cast<int>(stops.size()) - 1;
  const float place = std::clamp(t, 0.f, 1.f) * static_cast<float>(last);
  // With 5 stops, t = 0.6 gives place 2.4, so leg 2 at 0.4 of its way. At t = 1 the place is 4,
  // and the limit keeps the leg at 3, whose end is the last stop. There must be at least two
  // stops.
  const int leg = std::min(static_cast<int>(place), last - 1);
  return Lerp(stops[leg], stops[leg + 1], curve(place - static_cast<float>(leg)));
}

// `swing` gives the direction and full size of each swing in turn.
template <typename T, typename Swing>
Tween Wobble(Node& node, Getter<T> get, Setter<T> set, float seconds, int vibrato, Swing swing) {
  // At 10 a second for 0.5 seconds there are 5 legs between 6 stops. Two legs are the least that
  // leave room for a swing between the resting ends.
  const int legs = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
  std::vector<T> offsets(legs + 1, T(0));
  // The first and last offsets stay zero, which brings the node back to rest. With 5 legs the four
  // swings have 1, 0.8, 0.6 and 0.4 of the full size.
  for (int i = 1; i < legs; ++i) offsets[i] = swing(i) * (1 - static_cast<float>(i - 1) / static_cast<float>(legs));
  // The offsets are fixed by now, and only the resting value waits for the beginning. `swing` is
  // not captured, so it may refer to locals of its caller.
  const auto begin = [&node, get, set, offsets] {
    return [&node, set, offsets, rest = (node.*get)()](float t) {
      (node.*set)(rest + AlongStops(offsets, t, ease::InOutSine));
    };
  };
  // AlongStops already eases each leg; a further curve over the whole would crowd the swings
  // together in time.
  return Tween(node, seconds, begin).Ease(ease::Linear);
}

template <typename T>
Tween Punch(Node& node, Getter<T> get, Setter<T> set, T amount, float seconds, int vibrato) {
  // Swings count from 1, so the first goes towards `amount` and the second away from it.
  return Wobble(node, get, set, seconds, vibrato, [amount](int swing) { return swing % 2 == 1 ? amount : -amount; });
}

Tween Shake(Node& node, Getter<Vec2> get, Setter<Vec2> set, float strength, float seconds, int vibrato,
            float randomness) {
  Random& random = node.GetRandom();
  float angle = random.Between(0, 360);
  return Wobble(node, get, set, seconds, vibrato, [&](int) {
    // Half a turn, give or take the stray: from 30 degrees with a randomness of 90, the next swing
    // points between 120 and 300.
    angle += 180 + random.Between(-randomness, randomness);
    return Direction(angle) * strength;
  });
}

std::vector<Vec2> SampleCatmullRom(const std::vector<Vec2>& points) {
  constexpr int kSamplesPerLeg = 16;
  // The end points stand in for the neighbours that the first and last legs lack. There must be at
  // least one point.
  const auto at = [&](int index) { return points[std::clamp(index, 0, static_cast<int>(points.size()) - 1)]; };
  std::vector<Vec2> samples;
  for (int leg = 0; leg + 1 < std::ssize(points); ++leg) {
    const Vec2 a = at(leg - 1);
    const Vec2 b = at(leg);
    const Vec2 c = at(leg + 1);
    const Vec2 d = at(leg + 2);
    // Each leg gives its start but not its end, which the next leg or the final push supplies, so
    // no point comes twice: 3 points make 2 * 16 + 1 = 33 samples.
    for (int step = 0; step < kSamplesPerLeg; ++step) {
      const float t = static_cast<float>(step) / kSamplesPerLeg;
      samples.push_back(b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
    }
  }
  samples.push_back(points.back());
  return samples;
}

Vec2 AlongLength(const std::vector<Vec2>& samples, float distance) {
  for (std::size_t i = 1; i < samples.size(); ++i) {
    const float step = Distance(samples[i - 1], samples[i]);
    // With steps of 3 and 5, a distance of 4 passes the first and lands 1 / 5 along the second. A
    // step of no length is never divided by, since a distance of zero or more is not below it.
    if (distance < step) return Lerp(samples[i - 1], samples[i], distance / step);
    distance -= step;
  }
  return samples.back();
}

}  // namespace

Tween MoveTo(Node& node, Vec2 position, float seconds) {
  return TweenProperty(node, &Node::Position, &Node::SetPosition, position, seconds);
}

Tween MoveXTo(Node& node, float x, float seconds) { return MoveAxis(node, 0, x, seconds); }

Tween MoveYTo(Node& node, float y, float seconds) { return MoveAxis(node, 1, y, seconds); }

Tween MoveAnchoredTo(Node& node, Vec2 position, float seconds) {
  return TweenProperty(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, position, seconds);
}

Tween MoveOnCanvasTo(Node& node, Vec2 position, float seconds) {
  return TweenProperty(node, &Node::CanvasPosition, &Node::SetCanvasPosition, position, seconds);
}

Tween MoveInWorldTo(Node& node, Vec2 position, float seconds) {
  // The target is converted to canvas units now, at the call, and not when the tween begins.
  return MoveOnCanvasTo(node, FromWorld(position), seconds);
}

Tween MoveAlong(Node& node, std::vector<Vec2> canvasPoints, float seconds) {
  return Tween(node, seconds, [&node, points = std::move(canvasPoints)]() mutable {
    // The node's own place becomes the first point, so the curve starts without a jump. With no
    // points given it is the only one, and the node stays put.
    points.insert(points.begin(), node.CanvasPosition());
    std::vector<Vec2> samples = SampleCatmullRom(points);
    float length = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) length += Distance(samples[i - 1], samples[i]);
    return [&node, samples = std::move(samples), length](float t) {
      // The end is taken straight from the last sample, free of rounding in the summed length. An
      // ease that overshoots is held at both ends of the path.
      node.SetCanvasPosition(t >= 1 ? samples.back() : AlongLength(samples, std::max(t, 0.f) * length));
    };
  });
}

Tween ScaleTo(Node& node, Vec2 scale, float seconds) {
  return TweenProperty<Vec2>(node, &Node::Scale, &Node::SetScale, scale, seconds);
}

Tween ScaleTo(Node& node, float scale, float seconds) { return ScaleTo(node, {scale, scale}, seconds); }

Tween ResizeTo(Node& node, Vec2 size, float seconds) {
  return TweenProperty(node, &Node::Size, &Node::SetSize, size, seconds);
}

Tween RotateTo(Node& node, float degrees, float seconds) {
  return Tween(node, seconds, [&node, degrees] {
    // Picks the equal of the present angle that lies within half a turn of the goal: from 350 to
    // 10 the remainder is -20, so it turns from -10 to 10.
    const float from = degrees + std::remainder(node.Rotation() - degrees, 360.f);
    return [&node, from, degrees](float t) { node.SetRotation(Lerp(from, degrees, t)); };
  });
}

Tween RotateBy(Node& node, float degrees, float seconds) {
  return Tween(node, seconds, [&node, degrees] {
    return [&node, from = node.Rotation(), degrees](float t) { node.SetRotation(from + degrees * t); };
  });
}

Tween FadeTo(Node& node, float opacity, float seconds) {
  return TweenProperty(node, &Node::Opacity, &Node::SetOpacity, opacity, seconds);
}

Tween TintTo(Node& node, Color tint, float seconds) {
  return TweenProperty(node, &Node::Tint, &Node::SetTint, tint, seconds);
}

Tween TweenValue(StageObject& owner, float from, float to, float seconds, std::function<void(float)> write) {
  return Tween(owner, seconds, [from, to, write = std::move(write)] {
    return [from, to, write](float t) { write(Lerp(from, to, t)); };
  });
}

Tween PunchPosition(Node& node, Vec2 amount, float seconds, int vibrato) {
  return Punch(node, &Node::Position, &Node::SetPosition, amount, seconds, vibrato);
}

Tween PunchScale(Node& node, Vec2 amount, float seconds, int vibrato) {
  return Punch<Vec2>(node, &Node::Scale, &Node::SetScale, amount, seconds, vibrato);
}

Tween PunchRotation(Node& node, float degrees, float seconds, int vibrato) {
  return Punch(node, &Node::Rotation, &Node::SetRotation, degrees, seconds, vibrato);
}

Tween ShakePosition(Node& node, float strength, float seconds, int vibrato, float randomness) {
  return Shake(node, &Node::Position, &Node::SetPosition, strength, seconds, vibrato, randomness);
}

Tween ShakeScale(Node& node, float strength, float seconds, int vibrato, float randomness) {
  return Shake(node, &Node::Scale, &Node::SetScale, strength, seconds, vibrato, randomness);
}

}  // namespace orlimar

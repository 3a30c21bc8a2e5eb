#pragma once

#include <functional>

#include "engine/ui/graphic.hpp"

namespace orlimar {

// The ring round a seat's picture that empties while the seat has its turn. It starts empty.
class TurnRing : public Plate {
 public:
  TurnRing(Node& parent, std::string name);

  // Fills the ring and empties it over `seconds`; then calls `onEnd`. A ring that is still running is stopped first.
  void Run(float seconds, std::function<void()> onEnd = {}, EaseCurve curve = ease::Linear);
  // Empties it without calling `onEnd`.
  void Stop();
  bool IsRunning() const { return countdown.IsPlaying(); }

  // While it runs the ring blends from one to the other.
  Color startColor;
  Color endColor;

 private:
  Tween countdown;
};

}  // namespace orlimar

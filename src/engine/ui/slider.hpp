#pragma once

#include "engine/ui/graphic.hpp"

namespace orlimar {

// A track that fills from the left.
class ProgressBar : public Plate {
 public:
  ProgressBar(Node& parent, std::string name, const PlateStyle& fillStyle);

  float Value() const { return share; }
  void SetValue(float value);

 private:
  Plate& bar;
  float share = 0;
};

Tween FillTo(ProgressBar& bar, float share, float seconds);

// A value chosen by pressing or dragging along a bar. It runs from 0 to 1 unless given another range.
class Slider : public Node {
 public:
  Slider(Node& parent, std::string name);

  void SetRange(float leastValue, float greatestValue, bool wholeNumbersOnly = false);
  float Value() const { return value; }
  // Clamps to the range, and raises `changed` if the value is new.
  void SetValue(float wanted);
  void SetValueSilently(float wanted);
  // How far along the knob stands; 0 when the ends are equal.
  float Share() const { return greatest > least ? (value - least) / (greatest - least) : 0; }

  Signal<float> changed;

 private:
  void Follow(const Pointer& pointer);

  ProgressBar& bar;
  Plate& knob;
  float least = 0, greatest = 1, value = 0;
  bool wholeNumbers = false;
};

}  // namespace orlimar

#pragma once

#include "engine/ui/button.hpp"

namespace orlimar {

// What lies on `panel` answers taps only once the panel stands where it is seen: from the second frame after the one in
// which it last moved, grew or turned on the canvas, whatever made it, since only the end of a frame shows that it
// stood still through that frame. A tap on the way in lands on the panel, and does nothing. Every dialog's panel keeps
// to it; a panel that slides or pops in by itself is given it.
void AnswerTapsOnceStanding(Node& panel);

// A panel over a dimmer that keeps touches from the screen behind. It is built hidden, and answers taps once standing.
class Dialog : public Node {
 public:
  Dialog(Node& parent, std::string name, Vec2 panelSize);

  // The standard pop in and out. A dialog with motions of its own uses SetActive and moves `panel`.
  void Open();
  void Close();
  bool IsOpen() const { return IsActive() && !closing; }

  // Along the top of the panel, which leaves its content all below kTitleHeight.
  static constexpr float kTitleHeight = 76;
  Label& AddTitle(std::string text = {});
  // A cross named "close" on the top right corner; the caller says what it does.
  Button& AddCloseButton();

  Plate& dimmer;
  Plate& panel;

 private:
  void ComeToRest();

  Tween motion;
  bool closing = false;
};

}  // namespace orlimar

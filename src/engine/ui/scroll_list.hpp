#pragma once

#include "engine/ui/graphic.hpp"

namespace orlimar {

// A window onto rows or a grid of tiles that scrolls up and down by drag and wheel. The active children of `content`
// are laid out in sibling order, by their own sizes; the list sets their positions.
class ScrollList : public Node {
 public:
  ScrollList(Node& parent, std::string name, float gap, int columns = 1);

  // Makes it run from left to right instead: what is said of the top then holds for the left.
  void ScrollSideways() { sideways = true; }

  // How far the content has moved up from showing its top.
  float Offset() const { return offset; }
  void ScrollTo(float value);
  // Done at the end of each frame; call it to know the rows' places sooner.
  void LayOut();

  bool IsTappable() const override { return false; }

  Node& content;

 private:
  void Coast();
  float GreatestOffset() const { return std::max(contentHeight - Upright(Size()).y, 0.f); }
  // Between the list's own sizes or positions and those of one that runs downwards; each works both ways.
  Vec2 Upright(Vec2 size) const { return sideways ? Vec2(size.y, size.x) : size; }
  Vec2 Turned(Vec2 position) const { return sideways ? -Upright(position) : position; }

  Plate& thumb;
  float gap;
  int columns;
  float contentHeight = 0;
  float offset = 0;
  float lastOffset = 0;
  float speed = 0;
  bool dragging = false;
  bool sideways = false;
};

}  // namespace orlimar

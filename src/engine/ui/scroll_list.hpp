#pragma once

#include "engine/ui/graphic.hpp"

namespace orlimar {

// A window onto rows or a grid of tiles that scrolls up and down by drag and wheel. The active children of `content`
// are laid out in sibling order, by their own sizes; the list sets their positions.
class ScrollList : public Node {
 public:
  ScrollList(Node& parent, std::string name, float gap, int columns = 1);

  // How far the content has moved up from showing its top.
  float Offset() const { return offset; }
  void ScrollTo(float value);
  // Done at the end of each frame; call it to know the rows' places sooner.
  void LayOut();

  bool IsTappable() const override { return false; }

  Node& content;

 private:
  void Coast();
  float GreatestOffset() const { return std::max(contentHeight - Size().y, 0.f); }

  Plate& thumb;
  float gap;
  int columns;
  float contentHeight = 0;
  float offset = 0;
  float lastOffset = 0;
  float speed = 0;
  bool dragging = false;
};

}  // namespace orlimar

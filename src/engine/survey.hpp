#pragma once

#include <optional>
#include <vector>

#include "engine/node.hpp"

namespace orlimar {

// A shown node, with all that it inherits worked out.
struct ShownNode {
  Rect Bounds() const { return toCanvas.Bounds(size); }
  bool Covers(Vec2 canvasPoint) const;
  bool IsTransparent() const { return tint.a < 0.004f; }

  Node* node = nullptr;
  Affine toCanvas;
  Vec2 size{0, 0};
  Color tint = kWhite;  // its alpha includes the opacity
  int sortingOrder = 0;
  std::optional<Rect> clip;
  bool blocksTouches = true;
};

// The shown nodes of a stage at one moment, back to front. Good until the stage runs again.
class Survey {
 public:
  void Take(const std::vector<Node*>& roots);
  const std::vector<ShownNode>& Nodes() const { return nodes; }
  // The topmost touchable node there.
  Node* TouchTargetAt(Vec2 canvasPoint) const;
  void Draw(DrawList& list) const;

 private:
  void Visit(Node& node, const ShownNode& parent);

  std::vector<ShownNode> nodes;
};

}  // namespace orlimar

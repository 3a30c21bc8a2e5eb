/*
 * Flattens the node trees into one list, parents before children, with position, tint, clip and
 * touch blocking inherited on the way down. Sorting then puts the list in drawing order. Draw
 * walks it forwards and TouchTargetAt backwards, so what is drawn last is touched first.
 */
#include "engine/survey.hpp"

#include <algorithm>
#include <ranges>

#include "engine/render/draw_list.hpp"

namespace orlimar {

bool ShownNode::Covers(Vec2 canvasPoint) const {
  if (toCanvas.Determinant() == 0 || (clip && !clip->Contains(canvasPoint))) return false;
  // Taking the point back into the node's own space tests rotated nodes exactly. A zero
  // determinant has no inverse, hence the check above.
  return Rect::Around({0, 0}, size).Contains(toCanvas.Inverse().Apply(canvasPoint));
}

void Survey::Take(const std::vector<Node*>& roots) {
  nodes.clear();
  for (Node* root : roots) Visit(*root, {});
  if (!std::ranges::is_sorted(nodes, {}, &ShownNode::sortingOrder)) {
    // Stable, so nodes of equal order keep their tree order.
    std::ranges::stable_sort(nodes, {}, &ShownNode::sortingOrder);
  }
}

void Survey::Visit(Node& node, const ShownNode& parent) {
  if (!node.active) return;
  // A node's own sorting order replaces the inherited one, while tints and opacities multiply: 0.5
  // inside 0.5 shows at 0.25.
  ShownNode shown{.node = &node,
                  .toCanvas = parent.toCanvas * Affine::Of(node.Position(), node.rotation, node.scale),
                  .size = node.Size(),
                  .tint = parent.tint * node.tint * kWhite.WithAlpha(std::clamp(node.opacity, 0.f, 1.f)),
                  .sortingOrder = node.sortingOrder.value_or(parent.sortingOrder),
                  .clip = parent.clip,
                  .blocksTouches = parent.blocksTouches && node.blocksTouches};
  // Stored before the changes below, which hold for the children only: a node is not clipped by
  // its own box.
  nodes.push_back(shown);
  shown.blocksTouches = shown.blocksTouches && node.childrenTakeTouches;
  if (node.clipsChildren) shown.clip = shown.clip ? shown.clip->Intersection(shown.Bounds()) : shown.Bounds();
  for (const auto& child : node.children) Visit(*child, shown);
}

Node* Survey::TouchTargetAt(Vec2 canvasPoint) const {
  const auto topFirst = nodes | std::views::reverse;
  const auto found = std::ranges::find_if(topFirst, [&](const ShownNode& shown) {
    // A node that is not touchable is passed over, and the touch goes on to what lies beneath.
    return shown.blocksTouches && shown.node->touchable && shown.Covers(canvasPoint);
  });
  return found == topFirst.end() ? nullptr : found->node;
}

void Survey::Draw(DrawList& list) const {
  for (const ShownNode& shown : nodes) {
    // Skipped for drawing only; a transparent node can still be a touch target.
    if (shown.IsTransparent() || shown.toCanvas.Determinant() == 0) continue;
    if (shown.clip && shown.clip->Intersection(shown.Bounds()).IsEmpty()) continue;
    DrawItem item{.toCanvas = shown.toCanvas, .size = shown.size, .tint = shown.tint, .clip = shown.clip};
    shown.node->Draw(list, item);
  }
}

}  // namespace orlimar

/*
 * Answers what can be seen and tapped on a stage from a single survey of its nodes. The
 * constructor sifts the survey into the visible nodes, in drawing order, and the text and name
 * queries walk that list. Tap points are looked for in the whole survey instead, and each
 * candidate is checked against what the survey says a touch there would hit. So a node can be
 * visible and have no tap point, or be tappable without counting as visible.
 */
#include "app/screen_reader.hpp"

#include <algorithm>
#include <ranges>

#include "base/text.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/ui/theme.hpp"

namespace orlimar {
namespace {

// Shares of a node's side to try for a tap, from its middle outwards.
constexpr float kTapOffsets[] = {0,     -0.15f, 0.15f,  -0.25f, 0.25f,  -0.33f, 0.33f,
                                 -0.4f, 0.4f,   -0.44f, 0.44f,  -0.48f, 0.48f};

// Sharing no more than an edge or a point is enough, so a label whose own size is zero still
// counts when it lies within the view. Only a negative side means that the two are apart.
bool Touches(const Rect& a, const Rect& b) {
  const Vec2 shared = a.Intersection(b).Size();
  return shared.x >= 0 && shared.y >= 0;
}

bool IsUnder(const Node& node, const Node& ancestor) {
  return node.Parent() && (node.Parent() == &ancestor || IsUnder(*node.Parent(), ancestor));
}

// A button speaks for its label.
bool RepeatsAnAncestor(const Node& node, const std::string& text) {
  for (const Node* above = node.Parent(); above; above = above->Parent()) {
    if (above->ShownText() == text) return true;
  }
  return false;
}

// Starts with the node itself, and gives null when neither it nor anything above it is touchable.
const Node* TouchableAround(const Node* node) {
  while (node && !node->IsTouchable()) node = node->Parent();
  return node;
}

// A label with no size of its own is as large as what it draws.
Rect BoundsOf(const ShownNode& shown) {
  if (shown.size.x > 0 && shown.size.y > 0) return shown.Bounds();
  DrawList drawn;
  DrawItem item{.toCanvas = shown.toCanvas, .size = shown.size};
  shown.node->Draw(drawn, item);
  // Only the first item drawn is measured. A label that draws nothing keeps the bounds it had.
  return drawn.items.empty() ? shown.Bounds() : drawn.items.front().toCanvas.Bounds(drawn.items.front().size);
}

// All of these must hold: a node on the loading layer that is smaller than the canvas, or that
// lets touches through, hides nothing.
bool IsLoadingScreen(const ShownNode& shown) {
  return shown.sortingOrder == layer::kLoading && shown.blocksTouches && shown.node->IsTouchable() &&
         shown.size.x >= kCanvasSize.x && shown.size.y >= kCanvasSize.y;
}

}  // namespace

ScreenReader::ScreenReader(Stage& stage) : survey(stage.TakeSurvey()), view(Rect::Around({0, 0}, stage.ViewSize())) {
  for (const ShownNode& shown : survey.Nodes()) {
    if (IsLoadingScreen(shown)) {
      // Removes what was collected so far from the layers below, while nodes on the loading layer
      // itself stay. This comes before the transparency test, so the screen hides them even when
      // it is itself transparent.
      std::erase_if(visible, [](const ShownNode* below) { return below->sortingOrder < layer::kLoading; });
    }
    // A determinant of zero means that the node is squashed to a line or a point, as by a scale of
    // zero.
    if (shown.IsTransparent() || shown.toCanvas.Determinant() == 0) continue;
    if (Touches(shown.Bounds(), shown.clip ? shown.clip->Intersection(view) : view)) visible.push_back(&shown);
  }
}

std::vector<Sight> ScreenReader::Sights() const {
  std::vector<Sight> sights;
  for (const ShownNode& shown : survey.Nodes()) {
    Node& node = *shown.node;
    const std::optional<std::string> text = node.ShownText();
    // A touchable node with a text stays a control even when it is not tappable, and is then
    // listed without a tap point. The text may be empty, in which case CaptionOf looks for one on
    // the node's face.
    const bool isControl = node.IsTappable() || (text && node.IsTouchable());
    const bool isText = text && !text->empty() && !RepeatsAnAncestor(node, *text);
    if (!isControl && !isText && !node.Name().starts_with("card:")) continue;
    const std::optional<Vec2> tap = TapPoint(shown);
    // The list holds pointers into survey.Nodes() in that order, so it is sorted by address, as a
    // binary search needs. Sorting it any other way would break this test.
    if (!tap && !std::ranges::binary_search(visible, &shown)) continue;
    sights.push_back({node, node.Name(), isControl ? CaptionOf(node) : text.value_or(""), BoundsOf(shown), tap});
  }
  return sights;
}

std::vector<std::string> ScreenReader::Texts() const {
  std::vector<std::string> texts;
  for (const ShownNode* shown : visible) {
    const std::optional<std::string> text = shown->node->ShownText();
    if (text && !text->empty() && !RepeatsAnAncestor(*shown->node, *text)) texts.push_back(*text);
  }
  return texts;
}

bool ScreenReader::Shows(std::string_view wanted) const {
  return std::ranges::any_of(visible, [&](const ShownNode* shown) {
    const Node& node = *shown->node;
    const std::optional<std::string> text = node.ShownText();
    // A node without a parent is not matched by its name, though its text still counts. Names must
    // match in full, texts only in part.
    return (node.Parent() && node.Name() == wanted) || (text && Contains(*text, wanted));
  });
}

Node* ScreenReader::Find(std::string_view name) const {
  const auto topFirst = visible | std::views::reverse;
  const auto found =
      std::ranges::find_if(topFirst, [&](const ShownNode* shown) { return shown->node->Name() == name; });
  return found == topFirst.end() ? nullptr : (*found)->node;
}

std::optional<Vec2> ScreenReader::TapPoint(std::string_view wanted) const {
  // Unlike in Shows, the text must match in full. A node that shows no text equals no wanted text.
  const auto matches = [&](const Node& node) { return node.Name() == wanted || node.ShownText() == wanted; };
  for (const ShownNode& shown : survey.Nodes() | std::views::reverse) {
    if (const auto point = matches(*shown.node) ? TapPoint(shown) : std::nullopt) return point;
  }
  // Second choice, once no match can be tapped itself: a label inside a button, say, leads to the
  // button around it.
  for (const ShownNode* shown : visible | std::views::reverse) {
    const Node* around = matches(*shown->node) ? TouchableAround(shown->node) : nullptr;
    if (const auto point = around ? TapPoint(*around) : std::nullopt) return point;
  }
  return std::nullopt;
}

std::optional<Vec2> ScreenReader::TapPoint(const Node& node) const {
  const auto found = std::ranges::find(survey.Nodes(), &node, &ShownNode::node);
  return found == survey.Nodes().end() ? std::nullopt : TapPoint(*found);
}

std::optional<Vec2> ScreenReader::TapPoint(const ShownNode& shown) const {
  if (!shown.blocksTouches || !shown.node->IsTappable()) return std::nullopt;
  // Tries up to 13 by 13 points, the middle first, and finishes one row before it goes to the
  // next. A button partly covered by something else is thus still found by a part that is free.
  for (const float down : kTapOffsets) {
    for (const float across : kTapOffsets) {
      // For a size of 200 by 100, across 0.25 and down -0.15 give the point (50, 15) in the node's
      // own space.
      const Vec2 exact = shown.toCanvas.Apply(shown.size * Vec2(across, -down));
      const Vec2 point(std::round(exact.x), std::round(exact.y));
      // The rounded point is the one tested, since rounding may carry it off a small node or onto
      // a neighbour.
      if (view.Contains(point) && shown.Covers(point) && survey.TouchTargetAt(point) == shown.node) return point;
    }
  }
  return std::nullopt;
}

// For a button whose face is built by hand, the first text on it.
std::string ScreenReader::CaptionOf(const Node& node) const {
  const std::optional<std::string> own = node.ShownText();
  // No text at all gives an empty caption, and a text that is not empty is the caption. Only a
  // text that is present but empty leads to the search below.
  if (!own || !own->empty()) return own.value_or("");
  for (const ShownNode* shown : visible) {
    if (!IsUnder(*shown->node, node)) continue;
    if (std::string text = shown->node->ShownText().value_or(""); !text.empty()) return text;
  }
  return "";
}

}  // namespace orlimar

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/stage.hpp"

namespace orlimar {

// A text, card or tappable thing on screen.
struct Sight {
  Handle<Node> node;
  std::string name;
  std::string text;
  Rect bounds;              // on the canvas
  std::optional<Vec2> tap;  // a point at which a tap would reach it now
};

// Says what a player would see on a stage. Good until the stage runs again.
class ScreenReader {
 public:
  explicit ScreenReader(Stage& stage);

  // These two are in drawing order.
  std::vector<Sight> Sights() const;
  std::vector<std::string> Texts() const;
  // Whether a visible node has that name, or a visible text contains it.
  bool Shows(std::string_view wanted) const;
  // The topmost visible node of that name.
  Node* Find(std::string_view name) const;

  // Where to tap for the topmost tappable node with that name or text, or else for the one that shows such a node.
  std::optional<Vec2> TapPoint(std::string_view wanted) const;
  std::optional<Vec2> TapPoint(const Node& node) const;

 private:
  std::optional<Vec2> TapPoint(const ShownNode& shown) const;
  std::string CaptionOf(const Node& node) const;

  const Survey& survey;
  Rect view;
  std::vector<const ShownNode*> visible;
};

}  // namespace orlimar

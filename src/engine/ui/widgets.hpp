#pragma once

#include "engine/tween/tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/dialog.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/theme.hpp"

// What screens are built from. The rarer widgets have headers of their own and are made with Node::AddChild.
namespace orlimar {

Node& AddGroup(Node& parent, std::string name, const Placement& where = Filling());
Image& AddImage(Node& parent, std::string name, const Placement& where, Sprite sprite = {});
// A picture that covers its parent, whatever the window's shape.
Image& AddBackground(Node& parent, Sprite sprite = "backgrounds/night");
Plate& AddPlate(Node& parent, std::string name, const Placement& where, const PlateStyle& style = theme::kPlate);
// Covers its parent and keeps touches from whatever is behind.
Plate& AddBlocker(Node& parent, std::string name, const PlateStyle& style = theme::kDimmer);
Label& AddLabel(Node& parent, std::string name, const Placement& where, const TextStyle& style, std::string text = {});

// Without a size in `where`, buttons have the theme's.
Button& AddButton(Node& parent, std::string name, const Placement& where, const ButtonStyle& style,
                  std::string text = {});
Button& AddIconButton(Node& parent, std::string name, const Placement& where, Sprite icon,
                      const ButtonStyle& style = theme::kRoundButton);

Dialog& AddDialog(Node& parent, std::string name, Vec2 panelSize);

// For what a screen starts without: Hidden(AddLabel(...)).
template <std::derived_from<Node> T>
T& Hidden(T& node) {
  node.SetActive(false);
  return node;
}

}  // namespace orlimar

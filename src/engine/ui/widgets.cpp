/*
 * Builds the common widgets: each Add function adds a child to the parent and returns a reference
 * to it, ready for more settings. The button functions first fill in a size where the placement
 * gives none.
 */
#include "engine/ui/widgets.hpp"

namespace orlimar {
namespace {

Placement WithDefaultSize(Placement where, Vec2 size) {
  // A zero size can be meant, as in a placement that stretches over its parent, so the default
  // needs both to be zero. A size of {200, 0} also stays as it is.
  if (where.size == Vec2(0, 0) && where.stretch == Vec2(0, 0)) where.size = size;
  return where;
}

}  // namespace

Node& AddGroup(Node& parent, std::string name, const Placement& where) {
  return parent.AddChild(std::move(name), where);
}

Image& AddImage(Node& parent, std::string name, const Placement& where, Sprite sprite) {
  return parent.AddChild<Image>(std::move(name), where, std::move(sprite));
}

Image& AddBackground(Node& parent, Sprite sprite) {
  return AddImage(parent, "background", Filling(), std::move(sprite)).SetFit(Fit::kCover);
}

Plate& AddPlate(Node& parent, std::string name, const Placement& where, const PlateStyle& style) {
  return parent.AddChild<Plate>(std::move(name), where, style);
}

Plate& AddBlocker(Node& parent, std::string name, const PlateStyle& style) {
  Plate& blocker = AddPlate(parent, std::move(name), Filling(), style);
  blocker.SetTouchable(true);
  return blocker;
}

Label& AddLabel(Node& parent, std::string name, const Placement& where, const TextStyle& style, std::string text) {
  return parent.AddChild<Label>(std::move(name), where, style, std::move(text));
}

Button& AddButton(Node& parent, std::string name, const Placement& where, const ButtonStyle& style, std::string text) {
  return parent.AddChild<Button>(std::move(name), WithDefaultSize(where, theme::kButtonSize), style, std::move(text));
}

Button& AddIconButton(Node& parent, std::string name, const Placement& where, Sprite icon, const ButtonStyle& style) {
  // The icon size goes in first, so that AddButton finds a size and leaves its own default out: an
  // empty placement ends up 52 by 52, not 190 by 56.
  return AddButton(parent, std::move(name), WithDefaultSize(where, theme::kIconButtonSize), style)
      .SetIcon(std::move(icon));
}

Dialog& AddDialog(Node& parent, std::string name, Vec2 panelSize) {
  return parent.AddChild<Dialog>(std::move(name), Filling(), panelSize);
}

}  // namespace orlimar

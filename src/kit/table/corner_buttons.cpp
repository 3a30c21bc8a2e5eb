/*
 * Places buttons inwards from the top corners, the first 45 units from the edges and the next ones
 * 64 apart. Three counters remember how far the row beside back, the row beside settings and the
 * column under settings have grown, and an added button takes the next place.
 */
#include "kit/table/corner_buttons.hpp"

namespace orlimar {
namespace {

constexpr float kInset = 45;
constexpr float kPitch = 64;

// Place 0 is 45 from the edge, place 1 is 109 and place 2 is 173.
constexpr float Offset(int place) { return kInset + kPitch * static_cast<float>(place); }
constexpr Placement FromLeft(int column) { return At(Offset(column), -kInset).From(anchor::kTopLeft); }
constexpr Placement FromRight(int column, int row) { return At(-Offset(column), -Offset(row)).From(anchor::kTopRight); }

}  // namespace

CornerButtons::CornerButtons(Node& parent, std::string name)
    : Node(parent, std::move(name)),
      back(AddIconButton(*this, "back", FromLeft(0), "icons/back")),
      settings(AddIconButton(*this, "settings", FromRight(0, 0), "icons/settings")) {}

Button& CornerButtons::AddBelowSettings(std::string name, Sprite icon) {
  // The counter is raised before it is used, since row 0 is the settings button's own.
  return AddIconButton(*this, std::move(name), FromRight(0, ++belowSettings), std::move(icon));
}

Button& CornerButtons::AddBesideSettings(std::string name, Sprite icon) {
  return AddIconButton(*this, std::move(name), FromRight(++besideSettings, 0), std::move(icon));
}

Button& CornerButtons::AddBesideBack(std::string name, Sprite icon) {
  return AddIconButton(*this, std::move(name), FromLeft(++besideBack), std::move(icon));
}

void CornerButtons::SetLocked(bool locked) {
  back.SetInteractable(!locked);
  settings.SetInteractable(!locked);
}

CornerButtons& AddCornerButtons(Node& root) { return root.AddChild<CornerButtons>("corner_buttons", Filling()); }

}  // namespace orlimar

#pragma once

#include "engine/ui/widgets.hpp"
#include "services/language/caption.hpp"

namespace orlimar {

struct DoorLook {
  Caption title;
  Caption subtitle;
  Color top, bottom;
  std::vector<std::string> cards;
};

DoorLook HazariLook();
DoorLook NineCardLook();

// A game's tile, with a fan of cards that opens under the pointer. All of it scales with the height.
Button& AddDoor(Node& parent, std::string name, const Placement& where, const DoorLook& look);

struct DoorsView {
  Button& hazari;
  Button& nineCard;
  Button& teenPatti;
  Button& poker;
  Button& rummy;
  Button& andarBahar;
};

// Where the first of the two big doors stands.
inline constexpr Vec2 kFirstDoorPlace{-420, 18};

DoorsView BuildDoors(Node& root);

}  // namespace orlimar

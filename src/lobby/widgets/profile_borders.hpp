#pragma once

#include <vector>

#include "engine/component.hpp"
#include "engine/node.hpp"

namespace orlimar {

// Marks the chosen one of a row of profile pictures by its border.
class PlayerProfileScript : public Singleton<PlayerProfileScript> {
 public:
  PlayerProfileScript(Node& node, std::vector<Handle<Node>> borders)
      : Singleton(node), playerProfileBorder(std::move(borders)) {}

  // An index outside the row changes nothing.
  void SelectedBorderColor(int index);
  void UnSelectedBorderColor(int index);

 private:
  void Start() override;
  bool InRow(int index) const { return index >= 0 && index < std::ssize(playerProfileBorder); }

  std::vector<Handle<Node>> playerProfileBorder;
  int previousSelectedprofilePicIndex = -1;
};

}  // namespace orlimar

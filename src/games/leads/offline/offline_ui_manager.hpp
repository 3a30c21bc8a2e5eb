#pragma once

#include "games/leads/offline/offline_table.hpp"

namespace orlimar::leads {

// Opens the table: tells friends where the player is, seats the four players and asks for the banner.
class OfflineUiManager : public Component {
 public:
  OfflineUiManager(Node& node, OfflineTable table) : Component(node), table(std::move(table)) {}

 private:
  void Start() override;
  void SetPlayerProfile();
  void LoadBotProfile();

  const OfflineTable table;
};

using HazariOfflinePlayerVisual = SeatView;
using NinecardOfflinePlayerVisual = SeatView;
using HazariOfflineUiManager = OfflineUiManager;
using NinecardOfflineUiManager = OfflineUiManager;

}  // namespace orlimar::leads

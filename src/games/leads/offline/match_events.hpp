#pragma once

#include "games/leads/offline/offline_table.hpp"

// A plain table tells the analytics service of each match, under an id of its own.
namespace orlimar::leads {

// As the table starts: it has one match.
class HazariOfflineGameEvent : public Component {
 public:
  explicit HazariOfflineGameEvent(Node& node) : Component(node) {}

 private:
  void Start() override;
};

// At each press of Play.
class NinecardOfflineMatchEvent : public Component {
 public:
  NinecardOfflineMatchEvent(Node& node, PlayerHand& hand);
};

}  // namespace orlimar::leads

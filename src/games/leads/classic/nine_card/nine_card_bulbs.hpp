#pragma once

#include "games/leads/classic/classic_table.hpp"
#include "games/leads/hand/bulb_row.hpp"

namespace orlimar::leads {

// One seat's lights, used from left to right.
struct UILightBulb {
  // The light of lead `count`, counted from 1: green, or red. There is none beyond the last lead.
  void TurnOnLights(int count) { Light(count, true); }
  void TurnOffLights(int count) { Light(count, false); }
  void TurnOnNextLight() { TurnOnLights(++lastIndexOn); }
  void TurnOffNextLight() { TurnOffLights(++lastIndexOn); }
  void TurnAllOff();

  BulbRow& row;
  int lastIndexOn = 0;

 private:
  void Light(int count, bool won);
};

// Tells, over each seat, which of the game's leads it has won.
class NineCardBulbController : public Singleton<NineCardBulbController> {
 public:
  NineCardBulbController(Node& node, const ClassicTable& table);

  void ShowBulbs();
  void UpdateBulb(int winner);
  // Five seconds from now.
  void ClearAll();

 private:
  void ClearAllBulbs();

  std::vector<UILightBulb> m_AllLights;
};

}  // namespace orlimar::leads

#pragma once

#include "engine/ui/graphic.hpp"
#include "rules/leads/lead_game.hpp"

namespace orlimar::leads {

// The name of a group's combination, on a plate under the group. It is made hidden.
class ComboLabel : public Plate {
 public:
  static constexpr float kHeight = 28;

  ComboLabel(Node& parent, std::string name, const LeadGame& game);

  // The classic tables' form: the name in the player's language, a little narrower than `size`.
  void ShowCombo(int comboValue, float size, float posX);
  // The online and offline tables' form, with the English name, which it returns, at exactly this width and x.
  std::string ShowCombo(int comboValue, float size, float posX, bool multiplayer);
  void Hide() { SetActive(false); }
  // "empty" before it has shown one.
  std::string GetComboName() const;
  // Whether it last showed that combination, named in English, in whichever language it showed it.
  bool Names(std::string_view english) const { return comboName == english; }

 private:
  void Show(int comboValue, float width, float x);

  const LeadGame& game;
  Label& comboNameText;
  std::string_view comboName;  // in English
};

using HazariComboUI = ComboLabel;
using NineCardComboUI = ComboLabel;

}  // namespace orlimar::leads

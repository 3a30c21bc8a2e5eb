#pragma once

#include "engine/ui/widgets.hpp"
#include "rules/teen_patti/hand.hpp"
#include "services/language/caption.hpp"

namespace orlimar::teen_patti {

// The hand's name in the chosen language.
Caption RankCaption(HandRank rank);

// Eight rising bars, of which the person's hand lights one for each 100 of its strength. It is built hidden.
class StrengthMeter : public Plate {
 public:
  static constexpr Vec2 kSize{156, 76};

  StrengthMeter(Node& parent, std::string name);

  void ShowCardStrength(HandRank rank);
  void DisabaleCardStrength();

 private:
  void ShowCardStrengthOnUI(int bar, float seconds);

  Label& rankName;
  std::vector<Plate*> bars;
};

}  // namespace orlimar::teen_patti

#pragma once

#include "engine/ui/widgets.hpp"
#include "games/rummy/row_layout.hpp"
#include "rules/rummy/hand.hpp"
#include "services/language/caption.hpp"

namespace orlimar::rummy {

// The coloured label under one group. It is built hidden.
class IndianRummyComboUI : public Plate {
 public:
  IndianRummyComboUI(Node& parent, std::string name, float textSize);

  // `x` is that of the group's middle card, or of the right one of two. Fewer than three cards get no label.
  void ShowCombo(float x, int cardCount, ComboType type);
  static Caption GetComboText(ComboType type);

 private:
  Label& ComboNameText;
};

// The labels under the person's hand.
class ComboList : public Node {
 public:
  ComboList(Node& parent, std::string name);

  void AllComboHide();
  // `types` has one label for each group of `places`.
  void ShowCombo(const CardPlaces& places, std::span<const ComboType> types);

 private:
  std::vector<IndianRummyComboUI*> labels;
};

}  // namespace orlimar::rummy

#pragma once

#include "engine/ui/theme.hpp"
#include "rules/andar_bahar/betting.hpp"
#include "services/language/caption.hpp"

namespace orlimar::andar_bahar {

// Andar is blue and on the left, Bahar red and on the right, on the felt and in the controls alike.
struct SideLook {
  // In node names and analytics.
  const char* key;
  const char* name;
  const char* banglaName;
  float direction;
  Color color;
  PlateStyle pill;
  ButtonStyle button;
  const char* chip;

  Caption Title() const { return {name, banglaName}; }
  std::string Named(std::string_view prefix) const { return std::string(prefix) + "_" + key; }
};

inline constexpr BySide<SideLook> kSideLooks{
    {"andar", "Andar", "আন্দর", -1, theme::kBlue, theme::kBluePill, theme::kSecondary, "chips/blue"},
    {"bahar", "Bahar", "বাহার", 1, theme::kRed, theme::kRedPill, theme::kDanger, "chips/red"}};

}  // namespace orlimar::andar_bahar

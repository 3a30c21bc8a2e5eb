#pragma once

namespace orlimar::leads {

// Analytics events of the classic Hazari table.
struct HazariConstants {
  static constexpr char AUTO_DEAL_ON[] = "hazari_auto_deal_on";
  static constexpr char AUTO_DEAL_OFF[] = "hazari_auto_deal_off";
  static constexpr char VIEW_CHANGED_ROUND[] = "hazari_view_changed_round";
  static constexpr char VIEW_CHANGED_SPLIT[] = "hazari_view_changed_split";
};

}  // namespace orlimar::leads

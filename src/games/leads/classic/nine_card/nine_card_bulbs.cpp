/*
 * Shows how the leads of a Nine Card game went, as a row of bulbs over each seat. The rows are
 * made hidden and appear with ShowBulbs. UpdateBulb then moves every row on by one lead, and
 * ClearAll resets them after a delay.
 */
#include "games/leads/classic/nine_card/nine_card_bulbs.hpp"

namespace orlimar::leads {
namespace {

constexpr Placement kOverSeat = At(0, 66, 90, 28);
constexpr float kClearDelay = 5;

}  // namespace

void UILightBulb::Light(int count, bool won) {
  // Leads count from 1 but bulbs from 0, so lead 3 is bulb 2. A count out of range changes
  // nothing.
  if (count >= 1 && count <= kNineCard.LeadCount()) row.BulbOnOff(count - 1, won);
}

void UILightBulb::TurnAllOff() {
  row.BulbReset();
  lastIndexOn = 0;
}

NineCardBulbController::NineCardBulbController(Node& node, const ClassicTable& table) : Singleton(node) {
  for (const auto& seat : table.seats) {
    Plate& holder = Hidden(AddPlate(*seat, "bulb_holder", kOverSeat, theme::kPill));
    m_AllLights.push_back({holder.AddChild<BulbRow>("bulbs", At(0, 0), kNineCard.LeadCount())});
  }
}

void NineCardBulbController::ShowBulbs() {
  for (const UILightBulb& lights : m_AllLights) lights.row.Parent()->SetActive(true);
}

void NineCardBulbController::UpdateBulb(int winner) {
  for (int seat = 0; UILightBulb & lights : m_AllLights) {
    // Both branches advance the seat's counter, which keeps the rows in step: winner 1 gives seat
    // 1 a green light and seats 0 and 2 a red one.
    seat++ == winner ? lights.TurnOnNextLight() : lights.TurnOffNextLight();
  }
}

void NineCardBulbController::ClearAll() {
  After(kClearDelay, [this] { ClearAllBulbs(); });
}

void NineCardBulbController::ClearAllBulbs() {
  for (UILightBulb& lights : m_AllLights) lights.TurnAllOff();
}

}  // namespace orlimar::leads

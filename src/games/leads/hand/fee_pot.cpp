/*
 * Shows the fee of each seat flying as a coin into the pot's counter. Collect sends the coins off
 * together, adds the fee as each one lands, and finishes by writing the total it was given.
 */
#include "games/leads/hand/fee_pot.hpp"

#include "services/language/caption.hpp"

namespace orlimar::leads {
namespace {

constexpr float kPauseBeforeFlight = 0.25f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kCoinSide = 44;
constexpr Placement kPill = At(-230, 170, 160, 46);

}  // namespace

FeePot& AddFeePot(Node& parent) { return parent.AddChild<FeePot>("fee_pot", Filling()); }

FeePot::FeePot(Node& parent, std::string name)
    : Node(parent, std::move(name)), pill(AddCoinPill(*this, "pot", kPill, "coins/pile")) {
  LocalDigits(pill.text);
}

Routine FeePot::Collect(LeadSeats seats, int fee, int total) {
  Tween flight;
  for (const auto& seat : seats) {
    Image& coin = AddImage(*this, "fee_coin", At(FromCanvas(seat->CanvasPosition()), {kCoinSide, kCoinSide}), "coin");
    coin.SetSortingOrder(layer::kLifted);
    // Each flight has the same delay and length, so keeping the last one is enough to wait for
    // them all.
    flight = MoveTo(coin, pill.Position(), kFlightSeconds).Delay(kPauseBeforeFlight).OnComplete([this, &coin, fee] {
      pill.SetAmount(pill.Amount() + fee);
      coin.Destroy();
    });
  }
  co_await flight;
  // With a fee of 50, a pot at 0 climbs to 200 over four seats; the given total then overrides
  // whatever sum the landings reached.
  pill.SetAmount(total);
  pill.Bump();
}

}  // namespace orlimar::leads

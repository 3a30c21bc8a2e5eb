/*
 * Draws a row of bulbs in place of a seat's amount and colours them as leads are decided. The
 * bulbs are made once, in lead order, and afterwards change just their name and style, so
 * BulbReset can reuse them for the next deal.
 */
#include "games/leads/hand/bulb_row.hpp"

namespace orlimar::leads {
namespace {

constexpr float kSide = 15;
constexpr float kPitch = 25;
constexpr float kPopSeconds = 0.4f;

constexpr PlateStyle kUnplayed{
    .top = kWhite.WithAlpha(0.1f), .radius = kRound, .border = kWhite.WithAlpha(0.4f), .borderWidth = 1};
constexpr PlateStyle kWon{
    .top = Rgb(0xc6ffd9), .bottom = Rgb(0x22c55e), .radius = kRound, .shadow = 7, .shadowColor = theme::kGreen};

}  // namespace

BulbRow& AddBulbRow(SeatView& seat, int leadCount) {
  seat.amountText.SetActive(false);
  return seat.plate.AddChild<BulbRow>("bulbs", At(seat.amountText.Position()), leadCount);
}

BulbRow::BulbRow(Node& parent, std::string name, int leadCount) : Node(parent, std::move(name)) {
  for (int lead = 0; lead < leadCount; ++lead) {
    // Centres the row on the node: three bulbs stand at -25, 0 and 25, two at -12.5 and 12.5.
    const float x = kPitch * static_cast<float>(2 * lead + 1 - leadCount) / 2;
    scoreBulbs.emplace_back(AddPlate(*this, "bulb", At(x, 0, kSide, kSide), kUnplayed));
  }
}

void BulbRow::BulbOnOff(int lead, bool won) {
  // Leads count from 0, and one outside the row throws.
  Plate& bulb = *scoreBulbs.at(lead);
  bulb.SetName(won ? "bulb_on" : "bulb_off");
  bulb.SetStyle(won ? kWon : theme::kRedPill);
  if (won) PunchScale(bulb, {0.8f, 0.8f}, kPopSeconds, 3);
}

void BulbRow::BulbReset() {
  for (const auto& bulb : scoreBulbs) {
    bulb->SetName("bulb");
    bulb->SetStyle(kUnplayed);
  }
}

}  // namespace orlimar::leads

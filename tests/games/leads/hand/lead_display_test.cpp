#include "games/leads/hand/lead_display.hpp"

#include "games/leads/hand/lead_seats.hpp"
#include "kit/cards/card_builder.hpp"
#include "support/app_fixture.hpp"

namespace orlimar::leads {
namespace {

using LeadDisplayTest = AppTest;

// From a seat's middle to its name plate's far corner, and from a face-down stack's middle to its edge, with the
// played card's own half.
constexpr float kSeatClearance = 150;
constexpr float kStackClearance = 120;

// A won lead rests on the felt a moment before it shrinks away; at every seat's win it hides no seat and no stack.
TEST_F(LeadDisplayTest, AWonLeadLiesClearOfEverySeatAndStack) {
  constexpr std::array<const char*, kSeatCount> kDealt{"2C 3C 4C", "2D 3D 4D", "2H 3H 4H", "2S 3S 4S"};
  for (int winner = 0; winner < kSeatCount; ++winner) {
    Node& root = StartScratch([](Node& scene) { scene.AddComponent<CardBuilder>(); });
    const LeadSeats seats = AddLeadSeats(root);
    PerSeat<Handle<LeadHand>> hands;
    for (int seat = 0; seat < kSeatCount; ++seat) {
      hands[seat] = AddLeadHand(root, kNineCard, seat, kHandPlaces[seat], kOnlineHand);
      hands[seat]->Deal(ParseCards(kDealt[seat]));
      hands[seat]->PlayGroup(0);
    }
    driver->Wait(2);
    TakeAwayCards(hands, winner);
    driver->Wait(0.58);

    for (const auto& hand : hands) {
      for (const auto& view : hand->playedCardVisual) {
        const Vec2 at = view->CanvasPosition();
        for (int seat = 0; seat < kSeatCount; ++seat) {
          EXPECT_GT(Distance(at, seats[seat]->CanvasPosition()), kSeatClearance) << winner << " at seat " << seat;
          if (seat == kOwnSeat) continue;
          EXPECT_GT(Distance(at, hands[seat]->GetPivotPosition()), kStackClearance) << winner << " at stack " << seat;
        }
      }
    }
  }
}

}  // namespace
}  // namespace orlimar::leads

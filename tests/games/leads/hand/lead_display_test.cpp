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

bool Under(const Node& node, const Node& above) {
  for (const Node* up = &node; up; up = up->Parent()) {
    if (up == &above) return true;
  }
  return false;
}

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

// Hazari's last lead lays four cards a seat, further out than three; no group reaches a seat, its badge saying that it
// is ready as in the leads, or another group.
TEST_F(LeadDisplayTest, TheFourCardLeadCoversNoSeatAndNoOtherGroup) {
  constexpr std::array<const char*, kSeatCount> kDealt{"2C 3C 4C 5C", "2D 3D 4D 5D", "2H 3H 4H 5H", "2S 3S 4S 5S"};
  Node& root = StartScratch([](Node& scene) { scene.AddComponent<CardBuilder>(); });
  const LeadSeats seats = AddLeadSeats(root);
  PerSeat<Handle<LeadHand>> hands;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    seats[seat]->badge.Show({"Ready", "প্রস্তুত"}, theme::kGreenPill);
    hands[seat] = AddLeadHand(root, kHazari, seat, kHandPlaces[seat], kOnlineHand);
    hands[seat]->Deal(ParseCards(kDealt[seat]));
    hands[seat]->PlayGroup(kHazari.LeadCount() - 1);
  }
  driver->Wait(2);

  PerSeat<std::optional<Rect>> groups;
  std::vector<std::pair<std::string, Rect>> seatParts;
  for (const ShownNode& shown : GetStage().TakeSurvey().Nodes()) {
    for (int seat = 0; seat < kSeatCount; ++seat) {
      for (const auto& view : hands[seat]->playedCardVisual) {
        if (shown.node != view.Get()) continue;
        const Rect card = shown.Bounds();
        const Rect group = groups[seat].value_or(card);
        groups[seat] = Rect{{std::min(group.min.x, card.min.x), std::min(group.min.y, card.min.y)},
                            {std::max(group.max.x, card.max.x), std::max(group.max.y, card.max.y)}};
      }
      if (Under(*shown.node, *seats[seat]))
        seatParts.emplace_back(std::to_string(seat) + "/" + shown.node->Name(), shown.Bounds());
    }
  }
  for (int seat = 0; seat < kSeatCount; ++seat) {
    ASSERT_TRUE(groups[seat]) << seat;
    for (const auto& [name, bounds] : seatParts)
      EXPECT_TRUE(groups[seat]->Intersection(bounds).IsEmpty()) << seat << " over " << name;
    for (int other = 0; other < seat; ++other)
      EXPECT_TRUE(groups[seat]->Intersection(*groups[other]).IsEmpty()) << seat << " over " << other;
  }
}

}  // namespace
}  // namespace orlimar::leads

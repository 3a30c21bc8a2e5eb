#include "games/leads/hand/lead_seats.hpp"

#include "kit/chat/emoji_visual.hpp"
#include "kit/table/table_backdrop.hpp"
#include "services/language/caption.hpp"

namespace orlimar::leads {
namespace {

constexpr PerSeat<BadgeSide> kBadgeSides{BadgeSide::kRight, BadgeSide::kLeft, BadgeSide::kRight, BadgeSide::kRight};
// Keeps the coins under the player's seat clear of a raised card.
constexpr float kOwnSeatLift = 22;
// From the seat. The top seat has no room above it.
constexpr PerSeat<Vec2> kBubbleTips{{{60, 40}, {-50, 50}, {-100, -45}, {0, 50}}};

}  // namespace

Vec2 BubbleTip(int seat) { return kFourSeats.at(seat) + kBubbleTips.at(seat); }

LeadSeats AddLeadSeats(Node& root) {
  LeadSeats seats;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const float lift = seat == kOwnSeat ? kOwnSeatLift : 0;
    seats[seat] = AddSeat(root, "seat_" + std::to_string(seat), kFourSeats[seat] + Vec2(0, lift), kBadgeSides[seat]);
    LocalDigits(seats[seat]->amountText);
  }
  AddBubbles(root, std::array{0, 1, 2, 3});
  return seats;
}

void AddBubbles(Node& root, std::span<const int> places) {
  std::vector<ChatVisual*> bubbles;
  for (const int place : places) bubbles.push_back(&AddChatVisual(root, BubbleTip(place)));
  root.AddComponent<EmojiVisual>(*bubbles.front(), std::vector(bubbles.begin() + 1, bubbles.end()));
}

}  // namespace orlimar::leads

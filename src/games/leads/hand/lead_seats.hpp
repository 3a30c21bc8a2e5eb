#pragma once

#include "games/leads/hand/table_layout.hpp"
#include "kit/chat/emoji_panel.hpp"
#include "kit/seats/seat_view.hpp"
#include "kit/table/corner_buttons.hpp"

namespace orlimar::leads {

using LeadSeats = PerSeat<Handle<SeatView>>;

// The four seats, named "seat_0" to "seat_3", and the EmojiVisual with their bubbles.
LeadSeats AddLeadSeats(Node& root);
// The EmojiVisual alone, for seats at these of the four places. The first is the player's.
void AddBubbles(Node& root, std::span<const int> places);

// Where the tail of a seat's speech bubble is.
Vec2 BubbleTip(int seat);

}  // namespace orlimar::leads

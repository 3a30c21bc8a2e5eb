/*
 * Compares the card layout functions with coordinates written out by hand, for hands split into
 * groups, fans, rows and the cards played to the middle. The functions are called directly with a
 * game, a holder's index, a card count or a position, so no stage or frames are involved.
 */
#include "games/leads/classic/cards/card_slots.hpp"

#include <gtest/gtest.h>

namespace orlimar::leads {
namespace {

void ExpectXs(const CardSlotUI& slots, const std::vector<float>& xs) {
  // A wrong count ends the helper here, before the loop could index past the shorter list.
  ASSERT_EQ(slots.Positions.size(), xs.size());
  for (std::size_t place = 0; place < xs.size(); ++place) EXPECT_NEAR(slots.Positions[place].x, xs[place], 0.01);
}

TEST(CardSlots, GroupsCloseUpAsTheHandIsPlayed) {
  // The length of each list is also the hand size passed in. Cards in a group are 50 apart and
  // groups 137.5 apart, as from -262.5 to -125. Hazari's last group has four cards, hence 13, 10,
  // 7 and 4.
  const std::vector<std::pair<const LeadGame*, std::vector<float>>> cases{
      {&kHazari, {-362.5, -312.5, -262.5, -125, -75, -25, 112.5, 162.5, 212.5, 350, 400, 450, 500}},
      {&kHazari, {-212.5, -162.5, -112.5, 25, 75, 125, 262.5, 312.5, 362.5, 412.5}},
      {&kHazari, {-130, -80, -30, 107.5, 157.5, 207.5, 257.5}},
      {&kHazari, {-2.5, 47.5, 97.5, 147.5}},
      {&kHazari, {}},
      {&kNineCard, {-292.5, -242.5, -192.5, -55, -5, 45, 182.5, 232.5, 282.5}},
      {&kNineCard, {-172.5, -122.5, -72.5, 65, 115, 165}},
      {&kNineCard, {-52.5, -2.5, 47.5}}};
  for (const auto& [game, xs] : cases) ExpectXs(GetCardSlots_Division(*game, static_cast<int>(xs.size()), {0, 0}), xs);
}

TEST(CardSlots, FansAndRowsLieRoundTheirHolder) {
  const CardSlotUI fan = GetCardSlots_Round(kHazari, 0, 13, {10, 99});
  EXPECT_NEAR(fan.Positions[0].x, 10 - 415.17, 0.01);
  EXPECT_NEAR(fan.Positions[0].y, -43.57, 0.01);
  EXPECT_EQ(fan.Rotations[0], 12);
  EXPECT_EQ(GetCardSlots_Round(kHazari, 1, 13, {0, 0}).Rotations.back(), 258);
  EXPECT_NEAR(GetCardSlots_Round(kHazari, 2, 1, {0, 0}).Positions[0].y, -25, 0.01);
  // Index 2 in the nine-card game shares its places with index 3 in Hazari, so an index has to be
  // read together with its game.
  EXPECT_EQ(GetCardSlots_Round(kNineCard, 2, 9, {0, 0}).Positions, GetCardSlots_Round(kHazari, 3, 9, {0, 0}).Positions);

  // Four cards 50 apart, centred on the holder's x: (-70 + 80) / 2 = 5.
  ExpectXs(GetCardSlots_Normal(0, 4, {5, 0}), {-70, -20, 30, 80});
  EXPECT_EQ(GetCardSlots_Normal(3, 3, {5, 0}).Positions.front(), Vec2(5, -20));
}

TEST(CardSlots, AFourthPlayedCardStaysClearOfTheMiddle) {
  // The cards are 38.5 apart. Centred on 0 the row would start at -57.75; it is moved one step
  // right, to -19.25. The rows of holders 1 and 3 run outwards from 0 instead.
  ExpectXs(GetMidCardSlots(kHazari, 0, 4), {-19.25, 19.25, 57.75, 96.25});
  ExpectXs(GetMidCardSlots(kHazari, 1, 4), {0, 38.5, 77, 115.5});
  ExpectXs(GetMidCardSlots(kHazari, 3, 4), {-115.5, -77, -38.5, 0});
  ExpectXs(GetMidCardSlots(kNineCard, 2, 3), {0, 50, 100});
}

}  // namespace
}  // namespace orlimar::leads

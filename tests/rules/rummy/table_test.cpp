/*
 * Checks the small rules around a rummy table: which seats are taken, who ranks first, which
 * buttons a selection allows and where a dragged card lands. Each rule is a plain function, so the
 * tests need no running game.
 */
#include "rules/rummy/table.hpp"

#include <gmock/gmock.h>

#include <map>

#include "rules/rummy/written_cards.hpp"

namespace orlimar::rummy {
namespace {

TEST(RummyTableRules, HalfOfTheTablesSeatThree) {
  Random random(1);
  std::map<std::vector<int>, int> tables;
  for (int i = 0; i < 2000; ++i) ++tables[DrawSeats(random)];
  EXPECT_EQ(tables.size(), 3u);
  // The extra parentheses keep the macro from splitting its arguments at the commas in the braces.
  EXPECT_NEAR((tables[{0, 2, 3}]), 1000, 80);
  EXPECT_NEAR((tables[{0, 1, 2, 3}]), 500, 80);
  EXPECT_NEAR((tables[{0, 1, 2, 3, 4}]), 500, 80);
}

TEST(RummyTableRules, TheEarlierSeatWinsATie) {
  // Gives seat numbers, lowest score first; seats 0 and 2 both have 0.
  EXPECT_THAT(RankByScore(std::vector{0, 44, 0, 7}), testing::ElementsAre(0, 2, 3, 1));
}

TEST(RummyTableRules, TheSelectionDecidesTheActions) {
  EXPECT_EQ(AllowedActions({}, true, 0), Actions{});
  EXPECT_EQ(AllowedActions(Read("7S"), false, 7), Actions{});
  EXPECT_EQ(AllowedActions(Read("7S"), true, 17), Actions{.discard = true});
  // Showing needs a score of zero once the selected card is gone: 7 - 7 is 0, while 17 - 7 leaves
  // 10.
  EXPECT_EQ(AllowedActions(Read("7S"), true, 7), (Actions{.discard = true, .show = true}));
  EXPECT_EQ(AllowedActions(Read("7S 2D"), true, 7), Actions{.group = true});
}

TEST(RummyTableRules, ADraggedCardGoesBeforeOnlyAGroupsFirstCard) {
  const struct {
    const char* movedAndNeighbour;
    bool fromLeft;
    const char* result;
  } cases[] = {
      {"2S 5H", true, "3S | 2S 5H 6H | 9C"},  {"2S 5H", false, "3S | 5H 2S 6H | 9C"},
      {"2S 6H", true, "3S | 5H 6H 2S | 9C"},  {"6H 5H", true, "2S 3S | 6H 5H | 9C"},
      {"9C 3S", false, "2S 3S 9C | 5H 6H |"},
  };
  for (const auto& [pair, fromLeft, result] : cases) {
    Groups groups = ReadGroups("2S 3S | 5H 6H | 9C");
    // The side counts only beside a group's first card: 2S dropped on 6H lands behind it even from
    // the left. A group that loses its last card stays as an empty one.
    MoveBeside(groups, Read(pair)[0], Read(pair)[1], fromLeft);
    EXPECT_EQ(Written(groups), result) << pair;
  }
}

}  // namespace
}  // namespace orlimar::rummy

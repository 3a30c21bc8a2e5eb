/*
 * Chooses a computer seat's move from a table: the option set picks the row, and the strength held
 * against two random marks picks the weak, middling or strong response. That response also bounds
 * the random delay. Raises are sized by a separate function, so a decision carries no amount.
 */
#include "rules/poker/computer_player.hpp"

#include <array>

#include "rules/poker/helper_methods.hpp"

namespace orlimar::poker {
namespace {

using enum PlayerActions;

struct Span {
  float least, most;

  float Draw(Random& random) const { return random.Between(least, most); }
};

struct Response {
  PlayerActions action;
  Span thinking;
};

struct Habit {
  Response weak, middling, strong;
};

// The two spans do not overlap, which keeps the low mark under the high one and leaves room for
// the middling response.
constexpr Span kLowMark{0.1f, 0.25f};
constexpr Span kHighMark{0.7f, 0.95f};
constexpr Response kQuickCheck{CHECK, {1, 2}};
constexpr int kRaiseUnit = 100;

// In the order of OptionSet.
constexpr std::array<Habit, 5> kHabits{{
    {kQuickCheck, kQuickCheck, {RAISE, {2.5f, 6}}},
    {{FOLD, {2.5f, 5}}, {CALL, {2.5f, 6}}, {RAISE, {2.5f, 7}}},
    {{FOLD, {3, 8}}, {ALLIN, {3, 10}}, {ALLIN, {3, 10}}},
    {{FOLD, {2.5f, 6}}, kQuickCheck, {ALLIN, {2.5f, 6}}},
    {{FOLD, {2.5f, 5}}, {CALL, {2.5f, 6}}, {ALLIN, {2.5f, 7}}},
}};

}  // namespace

Decision DecisionMaking(OptionSet actionTypes, float handPercentage, Random& random) {
  const float low = kLowMark.Draw(random);
  const float high = kHighMark.Draw(random);
  // A strength equal to a mark gives the default decision, NONE; for the exempted set, meeting the
  // high mark counts as strong.
  if (handPercentage == low || (handPercentage == high && actionTypes != OptionSet::C)) return {};
  const Habit& habit = kHabits.at(static_cast<int>(actionTypes));
  const Response& response = handPercentage < low ? habit.weak : handPercentage < high ? habit.middling : habit.strong;
  return {response.action, response.thinking.Draw(random)};
}

int ComputerRaise(int totalChipsInPot, int totalPotAmount, Random& random) {
  // A draw of 130 becomes 200, while 200 stays 200.
  return RoundUpTo(kRaiseUnit, random.Range(totalChipsInPot, totalPotAmount));
}

}  // namespace orlimar::poker

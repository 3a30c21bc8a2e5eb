#pragma once

// The computer bettors, who bet for show: what they put down, and how they come and go.

#include <array>
#include <optional>
#include <vector>

#include "base/random.hpp"
#include "rules/andar_bahar/betting.hpp"

namespace orlimar::andar_bahar {

inline constexpr int kPerson = 0;
inline constexpr int kSeatCount = 5;

struct Bet {
  Side side;
  int amount;

  bool operator==(const Bet&) const = default;
};

// One bettor's choices in one round.
class ComputerBettor {
 public:
  static constexpr std::array bidsAmount{500, 1000, 2000, 4000, 8000, 16000, 32000, 64000};

  // The first bet is any amount on either side. After one of the two largest it skips, which is the empty answer.
  // Otherwise it changes sides one time in four, or bets its last amount again with another on top.
  std::optional<Bet> NextBet(Random& random);

 private:
  std::optional<Bet> latest;
};

// How long a bettor thinks in a betting of that length; it always answers in time.
float DrawThinkingSeconds(float bettingSeconds, Random& random);

// The seats in play, the person's included.
int DrawSeatCount(Random& random);
int DrawRoundsUntilReseating(Random& random);

struct Reseating {
  int seatCount = 0;
  std::vector<int> newcomers;
  std::vector<int> emptied;
};

// A new number of seats. On a seat that stays in play the bettor is replaced two times in three.
Reseating Reseat(int seatCount, Random& random);

}  // namespace orlimar::andar_bahar

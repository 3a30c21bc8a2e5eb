/*
 * Turns random draws into a bettor's successive bets, its thinking time and the seats that fill or
 * empty between rounds. NextBet builds on the bet it stored last, so a bettor carries its state
 * from one betting to the next.
 */
#include "rules/andar_bahar/computer_bettor.hpp"

namespace orlimar::andar_bahar {
namespace {

constexpr int kLargestBetFollowedUp = 16000;
constexpr int kSwitchesOneIn = 4;
constexpr int kStaysOneIn = 3;
constexpr float kLeastThinking = 4;
constexpr float kSecondsToSpare = 1;
constexpr int kFewestSeats = 2;
constexpr int kFewestRounds = 2;
constexpr int kMostRounds = 3;

}  // namespace

std::optional<Bet> ComputerBettor::NextBet(Random& random) {
  if (!latest) {
    const Side side = random.Range(0, 2) == 1 ? Side::kAndar : Side::kBahar;
    return latest = Bet{side, random.Pick(bidsAmount)};
  }
  // A skip leaves the stored bet as it is, so later calls skip too. A follow-up can reach 16000 +
  // 64000 = 80000.
  if (latest->amount > kLargestBetFollowedUp) return std::nullopt;
  const bool switches = random.Range(0, kSwitchesOneIn) == 0;
  const int drawn = random.Pick(bidsAmount);
  return latest = switches ? Bet{Opposite(latest->side), drawn} : Bet{latest->side, latest->amount + drawn};
}

float DrawThinkingSeconds(float bettingSeconds, Random& random) {
  return random.Between(kLeastThinking, bettingSeconds - kSecondsToSpare);
}

int DrawSeatCount(Random& random) { return random.Range(kFewestSeats, kSeatCount + 1); }

int DrawRoundsUntilReseating(Random& random) { return random.Range(kFewestRounds, kMostRounds + 1); }

Reseating Reseat(int seatCount, Random& random) {
  Reseating next{.seatCount = DrawSeatCount(random)};
  for (int seat = kPerson + 1; seat < next.seatCount; ++seat) {
    // A seat beyond the old count had no bettor, so it gets a newcomer without a draw. Going from
    // 3 seats to 5, seats 3 and 4 are filled this way, while 1 and 2 are drawn for.
    if (seat >= seatCount || random.Range(0, kStaysOneIn) != 1) next.newcomers.push_back(seat);
  }
  for (int seat = next.seatCount; seat < seatCount; ++seat) next.emptied.push_back(seat);
  return next;
}

}  // namespace orlimar::andar_bahar

/*
 * Makes a computer player's choices by weighing random rolls against the rank of its hand.
 * DrawBlindOrSeen settles whether the seat has looked, TeenPattiAIPlay proposes a move from the
 * rank, and MoveFor turns that into one the seat can make. The remaining functions decide on pace,
 * refills and answers to a show.
 */
#include "rules/teen_patti/computer.hpp"

#include <array>

namespace orlimar::teen_patti {
namespace {

// A 1 keeps the seat blind.
constexpr std::array<std::string_view, 9> pattern = {"0000101000000", "0000111000000", "1001000100100",
                                                     "1001010100100", "1001000100111", "1001100100111",
                                                     "1001101100111", "1111010111100", "1111101111100"};
constexpr float kQuickChance = 2.f / 7;

int Roll(Random& random) { return random.Range(1, 11); }

ChaalMode DoubleIf(bool condition) { return condition ? ChaalMode::doubleChaal : ChaalMode::chaal; }

}  // namespace

std::string_view ModeName(ChaalMode mode) {
  constexpr std::array kNames = {"pack", "sideShow", "chaal", "doubleChaal", "idle"};
  // The names are found by the enumerator's number, so their order must follow ChaalMode. A number
  // outside the list throws.
  return kNames.at(static_cast<std::size_t>(mode));
}

void DrawBlindOrSeen(Bettor& seat, Random& random) {
  if (!seat.isBlind || seat.blindCounter >= blindLimit) {
    seat.isBlind = false;
    return;
  }
  seat.isBlind = random.Pick(random.Pick(pattern)) == '1';
  // A seat that looks gets a count past the limit. One that stays blind from a count of 0 reaches
  // 4 after four turns, and the next call makes it look.
  seat.blindCounter = seat.isBlind ? seat.blindCounter + 1 : blindLimit + 1;
}

// The ranks are tested from the best down, so each `>=` catches only what the tests above it left:
// a straight flush falls in with the runs, a color with the pairs. The second roll is drawn only
// if the first has not settled the move.
ChaalMode TeenPattiAIPlay(HandRank rank, Random& random) {
  const int roll = Roll(random);
  if (rank == HandRank::kTrail) return DoubleIf(roll < 7);
  if (rank >= HandRank::kRun) return DoubleIf(roll < 6);
  if (rank >= HandRank::kPair) return roll == 10 ? ChaalMode::sideShow : DoubleIf(roll >= 8 || Roll(random) < 4);
  if (roll == 10) return ChaalMode::pack;
  if (roll == 9) return ChaalMode::sideShow;
  return DoubleIf(roll == 8 || random.Range(0, 11) < 3);
}

ChaalMode MoveFor(ChaalMode mode, bool isBlind, bool afterBlind) {
  // A blind seat can neither pack nor ask, so every suggestion but a plain chaal becomes a double
  // one.
  if (isBlind) return DoubleIf(mode != ChaalMode::chaal);
  if (mode == ChaalMode::idle || (mode == ChaalMode::sideShow && afterBlind)) return ChaalMode::pack;
  return mode;
}

float ThinkingSeconds(bool isBlind, bool unhurried, Random& random) {
  const bool quick = isBlind || (!unhurried && random.Chance(kQuickChance));
  return quick ? random.Between(1.5f, 2) : random.Between(2.5f, 4.5f);
}

// ComputerStake asks for at most twice the chaal, so a stack above that covers the next stake. At
// a chaal of 12800, 25600 chips are refilled to 50000, while 25601 stay.
int ToppedUpStack(int chips, int chaal) { return 2 * chaal >= chips ? playerCoins : chips; }

bool ShouldAcceptShowInvitation(HandRank rank, Random& random) {
  const int roll = Roll(random);
  switch (rank) {
    case HandRank::kHighCard:
      return roll >= 5;
    case HandRank::kPair:
      return roll >= 6;
    case HandRank::kColor:
      return roll >= 7;
    case HandRank::kRun:
      return roll >= 9;
    // A straight flush or a trail always declines.
    default:
      return false;
  }
}

}  // namespace orlimar::teen_patti

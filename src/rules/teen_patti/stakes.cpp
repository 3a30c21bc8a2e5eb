/*
 * Works out what a seat pays, whom it may ask for a side show, and how a pot and its chips are
 * divided. The person's chaal is first raised by ChaalForSeenPerson or ChaalAfterLooking and then
 * goes to PersonStake, whereas ComputerStake takes the chaal unraised and does the doubling
 * itself.
 */
#include "rules/teen_patti/stakes.hpp"

#include <algorithm>
#include <map>

namespace orlimar::teen_patti {

int StartingStack(int balance) { return std::min(balance, playerCoins); }

void PostBoot(Bettor& seat) {
  seat.blindCounter = 0;
  seat.isBlind = true;
  seat.isPacked = false;
  seat.playerChips -= bootLimit;
}

int WishedPlayerIndex(std::span<const SeatHand> seats, int seat) {
  const int count = static_cast<int>(seats.size());
  for (int back = 1; back < count; ++back) {
    // Adding the count keeps the number from going negative: from seat 0 of 5, one step back is 4.
    // The loop stops short of a full circle, so a seat never finds itself.
    const int other = (seat + count - back) % count;
    if (!seats[other].isPacked) return other;
  }
  return kNoSeat;
}

int ChaalForSeenPerson(int chaal, bool afterBlind) { return afterBlind ? 2 * chaal : chaal; }

int ChaalAfterLooking(int chaal, bool afterBlind) {
  return chaal >= CHAAL_LIMIT ? CHAAL_LIMIT : ChaalForSeenPerson(chaal, afterBlind);
}

// For a blind seat the last chaal that may be doubled is 6400, which doubles to the limit of
// 12800.
bool PersonMayDouble(int chaal, bool isBlind) { return isBlind ? chaal <= CHAAL_LIMIT / 2 : chaal < CHAAL_LIMIT; }

int PersonStake(Turn turn) {
  if (turn.chaal >= CHAAL_LIMIT) return turn.isBlind ? CHAAL_LIMIT / 2 : CHAAL_LIMIT;
  const int full = turn.isDouble ? 2 * turn.chaal : turn.chaal;
  // After a blind seat a blind person pays in full. At a chaal of 400 after a seen seat the stake
  // is 200, or 400 when doubled.
  return turn.isBlind && !turn.afterBlind ? full / 2 : full;
}

int ComputerStake(Turn turn) {
  if (turn.chaal >= CHAAL_LIMIT) return CHAAL_LIMIT;
  // The two reasons to double do not add up: at a chaal of 400 a seen seat pays 800 for either or
  // both.
  if (!turn.isBlind) return turn.isDouble || turn.afterBlind ? 2 * turn.chaal : turn.chaal;
  const int plain = turn.afterBlind ? turn.chaal : turn.chaal / 2;
  return turn.isDouble ? 2 * plain : plain;
}

// The cap matters for a seen person, whose raised chaal can be 25600 after a blind stake of 12800.
int SideShowStake(int chaal) { return std::min(chaal, CHAAL_LIMIT); }

bool IsShow(int activeSeats) { return activeSeats < 3; }

bool RequesterWins(std::span<const Card> requester, std::span<const Card> asked) {
  return ValueOf(requester) > ValueOf(asked);
}

int PotShare(int pot, bool hasSecondWinner) { return hasSecondWinner ? pot / 2 : pot; }

std::vector<int> ChipsOf(int stake) {
  // The chips of each row must add up to its stake.
  static const std::map<int, std::vector<int>> kChips = {{50, {50}},
                                                         {100, {100}},
                                                         {200, {200}},
                                                         {400, {200, 200}},
                                                         {800, {500, 200, 100}},
                                                         {1600, {1000, 500, 100}},
                                                         {3200, {2000, 1000, 200}},
                                                         {6400, {5000, 1000, 200, 200}},
                                                         {12800, {5000, 5000, 2000, 500, 200, 100}}};
  const auto found = kChips.find(stake);
  return found == kChips.end() ? std::vector<int>() : found->second;
}

}  // namespace orlimar::teen_patti

#pragma once

#include <span>
#include <vector>

#include "rules/teen_patti/showdown.hpp"

// The betting. The current chaal is what the last seat staked. A blind seat's stake counts double, so it pays half
// after a seen seat, and a seen seat pays twice after a blind one. The person's stakes and the computer players' differ
// on purpose.
namespace orlimar::teen_patti {

inline constexpr int kSeatCount = 5;
inline constexpr int kPerson = 0;
inline constexpr int bootLimit = 50;
inline constexpr int CHAAL_LIMIT = bootLimit << 8;
inline constexpr int POT_LIMIT = 51200;
// The standard stack.
inline constexpr int playerCoins = 50000;
// After so many blind turns a seat has to look at its cards.
inline constexpr int blindLimit = 4;

// A seat's part in the betting.
struct Bettor {
  int playerChips = 0;
  int call = 0;  // its last stake
  int blindCounter = 0;
  bool isPacked = false;
  bool isBlind = true;
  bool isDouble = false;
};

// What a stake depends on. `afterBlind` is about the previous active seat.
struct Turn {
  int chaal = bootLimit;
  bool isBlind = true;
  bool afterBlind = true;
  bool isDouble = false;
};

int StartingStack(int balance);
// Readies the seat for a new hand and takes the boot from its stack.
void PostBoot(Bettor& seat);

// The nearest seat before this one that has not packed, or kNoSeat.
int WishedPlayerIndex(std::span<const SeatHand> seats, int seat);

// The current chaal as a seen person's turn opens. It may pass the limit.
int ChaalForSeenPerson(int chaal, bool afterBlind);
// The current chaal once the person has looked at the cards, on turn or not.
int ChaalAfterLooking(int chaal, bool afterBlind);
bool PersonMayDouble(int chaal, bool isBlind);
// For a seen person the chaal has been raised by one of the two functions above.
int PersonStake(Turn turn);
int ComputerStake(Turn turn);
// Of a show as well, and the same for every seat.
int SideShowStake(int chaal);

// With two seats left a side show is a show, which ends the betting.
bool IsShow(int activeSeats);
// The requester loses a tie.
bool RequesterWins(std::span<const Card> requester, std::span<const Card> asked);
// Each winner's; an odd chip is lost.
int PotShare(int pot, bool hasSecondWinner);

// The chips that show a stake, greatest first. Only the boot and its doublings have any.
std::vector<int> ChipsOf(int stake);

}  // namespace orlimar::teen_patti

#pragma once

#include <string_view>

#include "base/random.hpp"
#include "rules/teen_patti/stakes.hpp"

// What a computer player decides. It knows only its own cards.
namespace orlimar::teen_patti {

enum class ChaalMode { pack = 0, sideShow = 1, chaal = 2, doubleChaal = 3, idle = 4 };

// As the enumerator is spelled.
std::string_view ModeName(ChaalMode mode);

// At the start of its turn a blind seat stays blind 6 times in 13, and never past the blind limit.
void DrawBlindOrSeen(Bettor& seat, Random& random);
// What the hand suggests; never `idle`.
ChaalMode TeenPattiAIPlay(HandRank rank, Random& random);
// What the seat makes of that. A blind seat always stakes, and no one asks a blind seat for a side show.
ChaalMode MoveFor(ChaalMode mode, bool isBlind, bool afterBlind);
// `unhurried` leaves out the quick moves of a seen seat.
float ThinkingSeconds(bool isBlind, bool unhurried, Random& random);
// A computer player never runs out.
int ToppedUpStack(int chips, int chaal);
bool ShouldAcceptShowInvitation(HandRank rank, Random& random);

}  // namespace orlimar::teen_patti

/*
 * Decides which moves a seat is offered on its turn. OptionsFor sends the facts down one of three
 * branches, testing for a raise first, then for nothing to call; the branch picks the option set
 * from the size of the stack.
 */
#include "rules/poker/turn_options.hpp"

#include "base/log.hpp"

namespace orlimar::poker {
namespace {

using enum PlayerActions;

TurnOptions AfterRaise(const TurnFacts& turn) {
  if (turn.chipsToCall >= turn.stack) {
    LogDebug("Hellow CTC = {} PC = {}", turn.betLevel, turn.stack);
    return {OptionSet::C, {FOLD, ALLIN}};
  }
  if (kMinBet - turn.chipsToCall <= turn.stack) return {OptionSet::B, {CALL, FOLD, RAISE}};
  return {OptionSet::E, {CALL, FOLD, ALLIN}};
}

TurnOptions WithNothingToCall(const TurnFacts& turn) {
  const bool isPreflop = turn.street == PlayerGameState::PREFLOP;
  // Once past PREFLOP, a maxBet of exactly kMinBet rules out a raise, however large the stack.
  const bool canRaise = turn.stack >= kMinBet && (isPreflop || turn.maxBet != kMinBet);
  if (!isPreflop) LogDebug("Check ; {}", canRaise ? "124 A" : "125 D");
  if (canRaise) return {OptionSet::A, {CHECK, FOLD, RAISE}, CHECK};
  return {OptionSet::D, {CHECK, FOLD, ALLIN}, CHECK};
}

TurnOptions FacingTheBlind(const TurnFacts& turn) {
  // Strict: with 50 to call, a stack of 151 may raise but 150 may not.
  if (turn.chipsToCall + kMinBet < turn.stack) return {OptionSet::B, {CALL, FOLD, RAISE}};
  if (turn.stack > turn.betLevel) return {OptionSet::E, {FOLD, CALL, ALLIN}};
  return {OptionSet::E, {FOLD, ALLIN}};
}

}  // namespace

TurnOptions OptionsFor(const TurnFacts& turn) {
  TurnOptions options = turn.isRaised           ? AfterRaise(turn)
                        : turn.chipsToCall == 0 ? WithNothingToCall(turn)
                                                : FacingTheBlind(turn);
  // The branches leave this field at 0.
  options.chipsToCall = turn.chipsToCall;
  return options;
}

}  // namespace orlimar::poker

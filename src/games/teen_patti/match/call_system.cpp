/*
 * Walks one lap of turns around the table, one seat at a time, each seat's completion callback
 * starting the next. After each turn the hand is tested first: if it is decided, `handCompleted`
 * follows and the lap's own callback is not called.
 */
#include "games/teen_patti/match/call_system.hpp"

#include "base/log.hpp"

namespace orlimar::teen_patti {
namespace {

constexpr float kPauseBetweenLaps = 1;
constexpr float kPauseAfterBetting = 1.5f;

}  // namespace

TeenPattieCallSystem::TeenPattieCallSystem(Node& node, TeenPattieUIManager& ui) : Call(node), ui(ui) {
  ui.person.timeRanOut.Connect(*this, [this] { TimesUp(); });
}

void TeenPattieCallSystem::StartCallIteration(std::vector<IPlayerCall*> seats, int /*gameCount*/,
                                              std::function<void()> lapDone) {
  players = std::move(seats);
  CallCompletionAction = std::move(lapDone);
  callCount = 0;
  NextCall(CallSystem_Index % kSeatCount);
}

void TeenPattieCallSystem::NextCall(int seat) {
  currentCallingPlayerIndex = seat;
  auto* player = dynamic_cast<TeenPattiePlayer*>(players.at(seat));
  if (!player) return LogError("Game has callsystem but player did not implement IPlayerCall interface");
  const auto done = Guard([this] { OnCallComplete(); });
  // A packed seat still takes its place in the lap, so `callCount` counts seats and not bets.
  player->isPacked ? player->PlayerPacked(done) : player->BidCall(done);
}

void TeenPattieCallSystem::OnCallComplete() {
  if (IsAllHandCompleted()) {
    StartRoutine(RoundFinish());
  } else if (++callCount < kSeatCount) {
    // With five seats and a first caller of 3 the lap runs 3, 4, 0, 1, 2, and the fifth completion
    // ends it.
    NextCall((currentCallingPlayerIndex + 1) % kSeatCount);
  } else {
    After(kPauseBetweenLaps, [this] { CallSystemFinished(); });
  }
}

void TeenPattieCallSystem::TimesUp() {
  ui.Person().PlayerPacked([this] { OnCallComplete(); });
  ui.person.UpdateUiAfterTimesUp();
}

bool TeenPattieCallSystem::IsAllHandCompleted() {
  // A pot exactly at the limit ends the hand, however many seats are still in.
  if (ui.pot.TotalBidAmountInARound() < POT_LIMIT) return CheckAllPlayersPackState() < 2;
  ui.messages.ShowDealerTitleOnUI(kNoSeat, Caption{"Pot limit has reached {}", "পট সীমা {} ছুঁয়েছে"}.With(POT_LIMIT));
  return true;
}

Routine TeenPattieCallSystem::RoundFinish() {
  co_await Seconds(kPauseAfterBetting);
  handCompleted.Raise();
}

// The callback is moved out before it runs, because it may start the next lap, which assigns this
// same member.
void TeenPattieCallSystem::CallSystemFinished() { std::exchange(CallCompletionAction, {})(); }

}  // namespace orlimar::teen_patti

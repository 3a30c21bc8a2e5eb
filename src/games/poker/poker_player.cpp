/*
 * Carries a seat's turn from the first prompt to handing over to the round. ProcessPlayerActions
 * offers the options and starts a timer; then a button, a computer player's decision or the end of
 * the timer picks the action. Each action first asks betting for a Move, and Play shows that Move
 * and passes it on. Stacks live in betting and are read back here for display. For the client's
 * seat, bets and wins are booked in the wallet too.
 */
#include "games/poker/poker_player.hpp"

#include <fmt/format.h>

#include "account/coins/coin_system.hpp"
#include "base/log.hpp"
#include "games/poker/hand_names.hpp"
#include "games/poker/pot_manager.hpp"
#include "games/poker/ui_manager.hpp"
#include "kit/feedback/table_sounds.hpp"
#include "kit/panels/refill_panel.hpp"
#include "rules/poker/computer_player.hpp"
#include "services/adverts/ad_manager.hpp"
#include "services/sound/audio_manager.hpp"

namespace orlimar::poker {
namespace {

using enum PlayerActions;

constexpr float kPreparationTime = 20;
constexpr float kTickWarning = 3;

// In English after the seat's name and verb, "Mitu has"; in Bangla after the name alone.
Caption Announcement(const Move& move) {
  if (move.action == CHECK) return {"checked.", "চেক করলেন।"};
  if (move.action == FOLD) return {"folded.", "ফোল্ড করলেন।"};
  // Whatever is neither a call nor a raise reads as an all-in from here on, so no other kind of
  // move may get this far.
  const Caption deed = move.action == CALL    ? Caption{"called ${}", "কল করলেন ${}"}
                       : move.action == RAISE ? Caption{"raised ${}", "রেইজ করলেন ${}"}
                                              : Caption{"went all in for ${}", "অল ইন করলেন ${}"};
  return deed.With(move.amount);
}

CustomAudioClip SoundOf(PlayerActions action) {
  if (action == FOLD) return CommonUIAudioClips::BUTTON_CLICK;
  return action == CHECK ? PotManager::CheckAudioClip : PotManager::RaiseOrCallAudioClip;
}

}  // namespace

PokerPlayer::PokerPlayer(Node& node, PokerRound& round, PokerPlayerVisual& visual)
    : Player(node), visual(visual), round(round), betting(round.betting) {}

void PokerPlayer::Start() {
  startingStack = StartingStack(std::max(CoinSystem::Instance()->GetBalance(), 0));
  ReinitializePlayer();
  playerName = IsClient() ? Caption{"You have", "আপনি"}
                          : Caption{visual.view.seat.nameText.Text() + " has", visual.view.seat.nameText.Text()};
  if (!IsClient()) return;
  // A raise from the buttons brings its own amount and must not go through Take, where RAISE draws
  // a computer player's amount.
  UIManager::Instance()->chosen.Connect(
      *this, [this](PlayerActions action, int amount) { action == RAISE ? PlayerRaise(amount) : Take(action); });
}

void PokerPlayer::ProcessPlayerActions(const TurnOptions& options) {
  ShowActionsForPlayer(options);
  timerRoutine = StartRoutine(PreparationTimer(options.defaultAction));
}

void PokerPlayer::ShowActionsForPlayer(const TurnOptions& options) {
  if (IsClient()) {
    PlayTableSound(TableSound::CLIENT_TURN);
    return UIManager::Instance()->ShowOptions(options);
  }
  LogDebug("Player {} decision value is: {}", indexInPlayerPool, handPercentage);
  const Decision decision = DecisionMaking(options.actionTypes, handPercentage, GetRandom());
  After(decision.delay, [this, decision] { Take(decision.action); });
}

Routine PokerPlayer::PreparationTimer(PlayerActions defaultAction) {
  // The player's 20 seconds do not run while an advert covers the table.
  if (IsClient()) co_await UntilNoAdvertCovers();
  visual.StartTurn(kPreparationTime);
  // The tick sounds after 20 - 3 = 17 seconds, which leaves 3 to act.
  co_await Seconds(kPreparationTime - kTickWarning);
  PlaySound(PotManager::TickSound);
  co_await Seconds(kTickWarning);
  // Hidden before the default action is taken, so that a late press cannot add a second one.
  if (IsClient()) UIManager::Instance()->HideAllButton();
  Take(defaultAction);
}

// Runs for every move, not just for button presses. A timer left running would take the default
// action later, when the turn may be another seat's.
void PokerPlayer::OnActionButtonPressed() {
  timerRoutine.Stop();
  visual.EndTurn();
}

void PokerPlayer::Take(PlayerActions action) {
  switch (action) {
    case CHECK:
      return PlayerCheck();
    case FOLD:
      return PlayerFold();
    case CALL:
      return PlayerCall();
    case RAISE:
      return PlayerRaise();
    case ALLIN:
      return PlayerAllIn();
    case NONE:
      return;
  }
}

void PokerPlayer::PlayerRaise(int raiseAmount) {
  betting.RaiseTakesWholeStack(raiseAmount) ? PlayerAllIn() : CallRaiseWithMeterValue(raiseAmount);
}

void PokerPlayer::PlayerRaise() {
  const int pot = betting.GetPots().GetTotalPotAmount();
  CallRaiseWithMeterValue(ComputerRaise(betting.GetTotalChipsInPot(indexInPlayerPool), pot, GetRandom()));
}

void PokerPlayer::Play(const Move& move) {
  OnActionButtonPressed();
  if (move.action != CHECK && move.action != FOLD) CalculateChipsAfterBet(move.paid);
  // Before the round goes on, since the last fold is followed by the winner's notice.
  round.ShowPlayerAction(Caption("{} {}").With(playerName, Announcement(move)));
  round.ProceedAfter(move);
  // After it, so that the check which closes a street is still seen.
  visual.ShowAction(move.action);
  PlaySound(SoundOf(move.action));
}

void PokerPlayer::ShowBlind(const Blind& blind) {
  CalculateChipsAfterBet(blind.paid);
  if (blind.isShort) visual.ShowAction(ALLIN);
}

// Expects betting to have taken the chips already. If a stack of 1000 calls 50, the token carries
// 50, the plate reads 950 and, for the client, the wallet drops by 50.
void PokerPlayer::CalculateChipsAfterBet(int paid) {
  visual.view.cards.TakeAwayCoins(paid);
  visual.ShowStack(GetPlayerChipsValue());
  if (IsClient()) CoinSystem::Instance()->DeductCoins(paid);
}

void PokerPlayer::SetPlayerHandStrengthMeterValue(float value) {
  // Kept for a computer player's decisions, even where the seat has no meter.
  handPercentage = value;
  if (visual.view.meter) visual.view.meter->Show(value);
}

void PokerPlayer::AddChipsToPlayer(int value) {
  // Comes first because the stack read back below must include the win: 950 and a win of 200 send
  // 1150 to the visual.
  betting.AddChipsToPlayer(indexInPlayerPool, value);
  if (IsClient()) CoinSystem::Instance()->AddCoins(value, true);
  visual.ShowStackAfterWin(GetPlayerChipsValue());
}

void PokerPlayer::ShowWinnerNotification(int value, const HandRank& hand) {
  LogDebug("Player {} Winning Board Cards --> {}", indexInPlayerPool, fmt::join(hand.winningBoardCardIndex, " --> "));
  LogDebug("Player {} Winning Player Cards --> {}", indexInPlayerPool, fmt::join(hand.winningPlayerCardIndex, " --> "));
  round.ShowPlayerAction(
      Caption{"{} won ${} with {}", "{} ${} জিতলেন, {} নিয়ে"}.With(playerName, value, HandCaption(hand.RankName)));
}

void PokerPlayer::ReinitializePlayerAfterRefill() { SetStack(RefillPanel::RefilledStack(GetPlayerChipsValue())); }

void PokerPlayer::SetStack(int chips) {
  betting.SetChips(indexInPlayerPool, chips);
  visual.ShowStack(chips);
  // Also takes the mark off again when an empty seat gets new chips.
  visual.ShowOut(chips == 0);
}

}  // namespace orlimar::poker

/*
 * Plays a computer seat's turn in two parts. Begin settles blind or seen, tops up the stack and
 * starts the loader; the routine then picks a move, waits out the thinking time and carries it
 * out. The callback ends the turn, so each path must pass it on or call it once.
 */
#include "base/log.hpp"
#include "games/teen_patti/ui_manager.hpp"
#include "kit/chat/emoji_visual.hpp"
#include "kit/feedback/table_sounds.hpp"
#include "rules/teen_patti/computer.hpp"

namespace orlimar::teen_patti {

void ComputerTurn::Begin(int seat, Action callback) {
  // A move still waiting from an earlier turn is dropped, as there is only one handle.
  pendingMove.Stop();
  Bettor& player = *ui.playerList.at(seat);
  DrawBlindOrSeen(player, GetRandom());
  player.playerChips = ToppedUpStack(player.playerChips, view.bidPanel.GetCurrentChaal());
  view.places[seat].avatarUi.SetBlindText(player.isBlind);
  ui.seats.ShowAvatarLoad(seat);
  ui.seats.ResizePicOnCall(seat);
  const float delay = ThinkingSeconds(player.isBlind, isTvMatch && !hasWaitTime, GetRandom());
  pendingMove = StartRoutine(ExposeBidOfPlayer(delay, std::move(callback), seat));
}

Routine ComputerTurn::ExposeBidOfPlayer(float delay, Action callback, int seat) {
  const Turn turn = ui.TurnOf(seat);
  // The move is fixed before the wait, from the table as it stands now.
  const ChaalMode move =
      MoveFor(TeenPattiAIPlay(ui.playerList[seat]->Rank(), GetRandom()), turn.isBlind, turn.afterBlind);
  LogDebug("Seat {} chooses {}", seat, ModeName(move));
  co_await Seconds(delay);
  if (move == ChaalMode::sideShow) {
    ui.sideShow.SideShowChaal(seat);
    ui.sideShow.Ask(seat, delay, std::move(callback));
    // The side show now holds the callback, so returning here keeps the turn from being completed
    // twice.
    co_return;
  }
  move == ChaalMode::pack ? Pack(seat) : Chaal(seat, move == ChaalMode::doubleChaal);
  ui.seats.SetDefaultImageSizeCallEnd(seat);
  callback();
}

void ComputerTurn::Pack(int seat) {
  ui.playerList[seat]->isPacked = true;
  ui.seats.HideAvatarLoad(seat);
  ui.seats.PackedAvatar(seat);
  // This seat is already marked packed, so the message needs at least three others still in.
  if (TotalActivePlayer(ui.Hands()) > 2)
    ui.messages.ShowAIPlayerMessage(seat, {"is observing the game", "খেলা দেখছেন"});
  PlayTableSound(TableSound::CARD_DEAL);
  EmojiVisual::Instance()->AiWinningReaction(seat + 1);
}

void ComputerTurn::Chaal(int seat, bool doubled) {
  // At the chaal limit a double is played as a plain chaal.
  ui.playerList[seat]->isDouble = doubled && view.bidPanel.GetCurrentChaal() < CHAAL_LIMIT;
  ui.pot.TakeComputerStake(seat, ComputerStake(ui.TurnOf(seat)));
  if (!doubled) EmojiVisual::Instance()->AiWinningReaction(seat - 1);
}

}  // namespace orlimar::teen_patti

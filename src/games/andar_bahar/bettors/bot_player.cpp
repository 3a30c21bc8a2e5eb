/*
 * Plays a computer bettor's part in a betting: it starts the ring, waits for a drawn thinking
 * time, then bets or skips. Its choices last over both bettings of a round and are cleared between
 * rounds. No coins move here; a bet only reaches the stakes and the display.
 */
#include "games/andar_bahar/bettors/bot_player.hpp"

#include "games/andar_bahar/view/side_look.hpp"

namespace orlimar::andar_bahar {

void AndarBaharBotPlayer::BiddingTimerStart(Betting /*betting*/, float time) {
  playerVisual.ShowHalfCircelText({"Betting", "বাজি ধরছে"});
  // The ring needs no action: the bettor answers before it ends.
  playerVisual.StartBiddingTimer(time, {});
  StartRoutine(Bid(time));
}

Routine AndarBaharBotPlayer::Bid(float maxTime) {
  co_await Seconds(DrawThinkingSeconds(maxTime, GetRandom()));
  if (const std::optional<Bet> bet = choices.NextBet(GetRandom())) {
    PutDown(*bet, Caption(playerVisual.GetPlayerName()));
    playerVisual.ShowHalfCircelText(kSideLooks[bet->side].Title(), kSideLooks[bet->side].pill);
  } else {
    ui.SetGameNotification(Caption{"{} skip the bet", "{} শেষ বাজি বাদ দিলেন"}.With(playerVisual.GetPlayerName()));
    playerVisual.ShowHalfCircelText({"Skipped", "বাদ দিলেন"});
  }
  playerVisual.StopBidingTimer();
  // Raised on both paths, bet or skip, because the controller counts one answer from each seat in
  // play.
  OnBidComplete.Raise();
}

}  // namespace orlimar::andar_bahar

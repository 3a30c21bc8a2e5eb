#include "games/andar_bahar/bettors/bot_player.hpp"

#include "games/andar_bahar/view/side_look.hpp"

namespace orlimar::andar_bahar {

void AndarBaharBotPlayer::BiddingTimerStart(Betting /*betting*/, float time) {
  playerVisual.ShowHalfCircelText("Betting");
  // The ring needs no action: the bettor answers before it ends.
  playerVisual.StartBiddingTimer(time, {});
  StartRoutine(Bid(time));
}

Routine AndarBaharBotPlayer::Bid(float maxTime) {
  co_await Seconds(DrawThinkingSeconds(maxTime, GetRandom()));
  if (const std::optional<Bet> bet = choices.NextBet(GetRandom())) {
    PutDown(*bet, playerVisual.GetPlayerName());
    playerVisual.ShowHalfCircelText(kSideLooks[bet->side].name, kSideLooks[bet->side].pill);
  } else {
    ui.SetGameNotification(playerVisual.GetPlayerName() + " skip the bet");
    playerVisual.ShowHalfCircelText("Skipped");
  }
  playerVisual.StopBidingTimer();
  OnBidComplete.Raise();
}

}  // namespace orlimar::andar_bahar

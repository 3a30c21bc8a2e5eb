#pragma once

#include "games/andar_bahar/bettors/bot_player.hpp"
#include "games/andar_bahar/bettors/player.hpp"

namespace orlimar::andar_bahar {

// The five seats together: who sits on them, and when all those in play are done with a betting.
class AndarBaharPlayerController : public Component {
 public:
  // The computer bettors come in seat order, from seat 1.
  AndarBaharPlayerController(Node& node, AndarBaharPlayer& person, std::vector<AndarBaharBotPlayer*> bots);

  Bettor& GetPlayer(int index) const;

  void StartBiddingTimerForAllPlayer(int numberOfPlayer, float time);
  // `nextRoundStart` is called when the person's seat has been settled.
  void WinCheckForAllPlayer(Side winner, const std::function<void()>& nextRoundStart);
  void BotPreviousDataReset();

  void PlayerProfileLoad();
  // Fills that many seats from seat 1, one after another.
  Routine BotProfileGenerator(int numberOfBots);
  void SingleBotProfileGenerator(int index);
  void MakeBotProfileInActive(int index);

  // The first betting is over; the final one is over.
  Signal<> SecondRoundBidStart, ShowFinalCards;

 private:
  void OnBidComplete();

  AndarBaharPlayer& person;
  std::vector<AndarBaharBotPlayer*> bots;
  int numberOfActivePlayerCount = 0;
  int numberOfPlayerDoneBidding = 0;
  bool firstBidDone = false;
};

}  // namespace orlimar::andar_bahar

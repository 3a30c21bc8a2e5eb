#pragma once

#include "games/andar_bahar/view/bettor_view.hpp"
#include "services/language/caption.hpp"

namespace orlimar::andar_bahar {

// What one seat shows: who sits there, the ring, the stakes, and the chips' moves at a result. It starts empty.
class AndarBaharPlayerVisual : public Component {
 public:
  static constexpr float prizeAmountMoveDealerToPlayer = 1;
  static constexpr float prizeAmountShownInWinningPanel = 0.5f;
  static constexpr float prizeAmountMoveWInningPanelToWinner = 1;
  static constexpr float winningAnimTotalTime =
      prizeAmountMoveDealerToPlayer + prizeAmountShownInWinningPanel + prizeAmountMoveWInningPanelToWinner;
  static constexpr float losingVanishingTime = 0.5f;
  static constexpr float losingAmountMovePanelToDealer = 1;

  AndarBaharPlayerVisual(Node& node, BettorView view);

  void SetPlayerName(std::string playerName) { view.seat.nameText.SetText(std::move(playerName)); }
  const std::string& GetPlayerName() const { return view.seat.nameText.Text(); }
  // The person's, as every other screen shows them: a stock avatar, or for 0 the picture at the address.
  void SetPlayerImage(int avatarIndex, const std::string& playerAvatarUrl);
  // A computer bettor's: a stock avatar's number as text, or an address.
  void SetPlayerImage(const std::string& playerImage);
  void SetPlayerFrame(int frameIndex);
  void SetCoinAmount(int coinAmount) { view.seat.amountText.SetText(std::to_string(coinAmount)); }
  void BettingSlotActive();
  void BettingSlotDeactive() { view.playersBettingSlot.SetActive(false); }
  void MakePlayerInActive();

  void StartBiddingTimer(float prepTime, std::function<void()> action) {
    view.seat.ring.Run(prepTime, std::move(action));
  }
  void StopBidingTimer() { view.seat.ring.Stop(); }
  // `stake` is all that the seat now has on that side.
  void OnBid(Side side, int stake) { view.chips[side].Show(stake); }
  void ShowHalfCircelText(Caption text, const PlateStyle& look = theme::kPill);
  void HideHalfCircelText();

  // The dealer matches the stake, and the whole goes to the seat.
  Routine ShowWinningAnim(Side winner, int totalWinningAmount);
  // The other side's stake goes to the dealer. It takes as long without one.
  Routine ShowLosingAnim(Side winner);
  void ResetEveryThingForNextRound();

 private:
  void ShowOccupied(bool occupied);

  BettorView view;
};

}  // namespace orlimar::andar_bahar

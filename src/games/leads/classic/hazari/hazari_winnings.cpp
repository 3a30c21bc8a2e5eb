/*
 * Shows the stake at the player's seat and plays the winning of coins and experience points. Two
 * hidden pills rise with the amounts won, while coins fly from the other seats and count the stake
 * up to the prize. The flight is kept in a handle so that a new one can first remove the old.
 */
#include "games/leads/classic/hazari/hazari_winnings.hpp"

#include "kit/feedback/table_sounds.hpp"
#include "rules/leads/classic_rules.hpp"
#include "services/effects/coin_flight.hpp"
#include "services/language/caption.hpp"

namespace orlimar::leads {
namespace {

// Over the seat: under it, a tapped card would cover it.
constexpr Placement kStake = At(0, 62, 126, 30);
constexpr Placement kGain = At(0, -200, 220, 54);
constexpr float kCoinsTop = -115;
constexpr float kXpTop = -55;
constexpr float kRiseSeconds = 1.5f;

void Rise(CoinPill& pill, int gain, float top) {
  pill.text.SetText("+" + std::to_string(gain));
  pill.SetActive(true);
  MoveYTo(pill, top, kRiseSeconds).OnComplete([&pill] {
    pill.SetActive(false);
    // Back to the start, so that the next rise covers the whole way again.
    pill.SetPosition(kGain.position);
  });
}

}  // namespace

HazariWinnings::HazariWinnings(Node& parent, std::string name, const ClassicTable& table, int coinAmount)
    : Node(parent, std::move(name)),
      seats(table.seats),
      coinAmount(coinAmount),
      playerTotalChipAmount(AddCoinPill(*seats[kOwnSeat], "player_coins", kStake)),
      playerTotalWinningAmountText(Hidden(AddCoinPill(*this, "coins_won", kGain))),
      playerTotalWinningXpAmountText(Hidden(AddCoinPill(*this, "xp_won", kGain, "level_star"))) {
  LocalDigits(playerTotalChipAmount.text);
  playerTotalChipAmount.SetAmount(coinAmount);
  if (coinAmount <= 0) DeactivePlayerChipsText();
}

void HazariWinnings::PlayerWinningCoinAndXpText(int winningAmount, int xpCount) {
  // Both pills start at -200 and end 60 apart, at -115 and -55, so they separate as they rise.
  Rise(playerTotalWinningAmountText, winningAmount, kCoinsTop);
  Rise(playerTotalWinningXpAmountText, xpCount, kXpTop);
}

void HazariWinnings::CoinFlyByAnimation() {
  KillCoinSeq();
  PlayTableSound(TableSound::ANIMATED_COIN);
  Label& counter = playerTotalChipAmount.text;
  StopFollowingLanguage(counter);
  CoinFlight flight{.target = counter.CanvasPosition(), .waitsAfterScatter = true};
  // Starting at 1 relies on seat 0 being the player's own.
  for (int seat = 1; seat < kSeatCount; ++seat) flight.sources.push_back(seats[seat]->CanvasPosition());
  const int prize = ClassicHazariPrize(coinAmount);
  // Each coin adds an equal share of the gain. From a stake of 100 to a prize of 400, ten coins
  // add 30 each. Seven would add 42 each and stop at 394, so the final value sets the exact prize.
  flight.counter = {
      .label = counter, .start = coinAmount, .step = (prize - coinAmount) / flight.count, .finalValue = [prize] {
        return prize;
      }};
  coinSeq = FlyCoins(*this, std::move(flight));
}

void HazariWinnings::KillCoinSeq() {
  if (coinSeq) coinSeq->Destroy();
}

}  // namespace orlimar::leads

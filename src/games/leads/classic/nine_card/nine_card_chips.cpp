/*
 * Moves the stakes into the pot before a deal, and the pot to the winner after the game.
 * BringChipsToTable finds out whether a stake is due and can be paid, GameStart deducts it, and
 * FlyStakes flies the chips, raises the pot and lets the match go on through the callback.
 * ShowWinnerOfCurrentGame empties the pot again. A stake of zero means practice: none is
 * collected, and the pot stays hidden.
 */
#include "games/leads/classic/nine_card/nine_card_chips.hpp"

#include "account/coins/coin_system.hpp"
#include "platform/device/preferences.hpp"
#include "services/game_constants.hpp"
#include "services/language/caption.hpp"

namespace orlimar::leads {
namespace {

constexpr int kSeats = GameConstants::NINECARD_PLAYER_COUNT;
constexpr int kComputerCoins = 25000;

constexpr Placement kPot = At(0, 175, 170, 48);
constexpr Placement kUnderSeat = At(0, -85, 126, 30);
constexpr Vec2 kChipSize{44, 44};
constexpr std::array<const char*, kSeats> kChipSprites{"chips/blue", "chips/red", "chips/purple"};
constexpr std::array<Vec2, kSeats> playerReceivingChipsPosition{{{-375, -70}, {420, 110}, {-420, 110}}};
constexpr Vec2 m_ChipsFinalDestination{0, 118};
// Chips that lie together overlap by this step.
constexpr Vec2 kChipStep{16, 0};

constexpr float m_ChipTravelAnimDuration = 0.5f;
constexpr float kFullPotScale = 1.1f;
constexpr float kFullPotSeconds = 0.45f;

// Centres three chips on the middle one: chips 0, 1 and 2 lie at -16, 0 and +16 from `centre`.
Vec2 InHeap(Vec2 centre, int chip) { return centre + kChipStep * static_cast<float>(chip - 1); }

}  // namespace

NineCardChipsController::NineCardChipsController(Node& root, ClassicUiManager& ui)
    : Singleton(root),
      ui(ui),
      m_PerRoundChipDistribution(CurrentProfile().perHandCost),
      m_LastGameChipCount(Use<Preferences>().GetInt(NineCardConstants::NINE_CARD_TABLE_COIN_SAVE_KEY)),
      pot(AddCoinPill(root, "pot", kPot, "coins/pile")) {
  LocalDigits(pot.text);
  for (int seat = 0; seat < kSeats; ++seat) {
    CoinPill& coins = AddCoinPill(*ui.table.seats[seat], seat == kOwnSeat ? "player_coins" : "seat_coins", kUnderSeat);
    LocalDigits(coins.text);
    coins.SetAmount(kComputerCoins);
    seatCoins.emplace_back(coins);
    m_Chips.emplace_back(Hidden(AddImage(root, "stake_chip", At({0, 0}, kChipSize), kChipSprites[seat])));
  }
  // Replaces the computer's amount, which the loop has also given to the player's own seat, with
  // the real balance.
  UpdatePlayerChipCountText();
  if (m_PerRoundChipDistribution == 0) DisableCoinPracticeMode();
}

void NineCardChipsController::BringChipsToTable(Action callback) {
  // The callback is dropped here on purpose of the flow: with the player leaving, no deal may
  // follow.
  if (ui.HasChosenToLeave()) return;
  if (m_PerRoundChipDistribution == 0) return callback();
  if (CoinSystem::Instance()->HasEnoughBalance(m_PerRoundChipDistribution)) return GameStart(std::move(callback));
  ui.confirmation.goToLobby = true;
  // The callback goes along with the panel, so the deal waits for its outcome.
  ui.OutOfCoinPanel(std::move(callback));
}

// Does not look at the balance itself, so a caller has to make sure first that the stake can be
// paid.
void NineCardChipsController::GameStart(Action callback) {
  CoinSystem::Instance()->DeductCoins(m_PerRoundChipDistribution);
  DeductAiCoinForPerGame(m_PerRoundChipDistribution);
  StartRoutine(FlyStakes(std::move(callback)));
}

// A coroutine, so `callback` is taken by value: it has to outlive the caller's frame across the
// waits.
Routine NineCardChipsController::FlyStakes(Action callback) {
  pot.SetScale(1);
  const std::vector<Vec2> hands = ui.table.cards.GetPlayerPosListInUI();
  for (int seat = 0; seat < kSeats; ++seat) {
    m_Chips[seat]->SetPosition(hands.at(seat));
    m_Chips[seat]->SetActive(true);
  }
  for (int seat = 0; seat < kSeats; ++seat) {
    co_await MoveTo(*m_Chips[seat], InHeap(m_ChipsFinalDestination, seat), m_ChipTravelAnimDuration);
    // One stake per landing chip, on top of what a draw has left: with 300 in the pot and a stake
    // of 100 it goes 400, 500, 600.
    SetPot(m_LastGameChipCount + m_PerRoundChipDistribution);
    pot.Bump();
    // GameStart has already deducted the stake; the number on screen follows only when the
    // player's own chip lands.
    if (seat == kOwnSeat) UpdatePlayerChipCountText();
  }
  // Not awaited, so the callback runs while the pot is still growing.
  ScaleTo(pot, kFullPotScale, kFullPotSeconds);
  callback();
}

void NineCardChipsController::GiveChipsInMiddleOfTheGame(int coinAmount) {
  CoinSystem::Instance()->AddCoins(coinAmount, false);
  UpdatePlayerChipCountText();
}

void NineCardChipsController::ShowWinnerOfCurrentGame(int winnerIndex) {
  ui.SendingPlayerTotalCoinAndEntryCostEvent();
  // A pot that is stored from a paid visit is not played for in practice.
  if (m_PerRoundChipDistribution == 0) return;
  if (winnerIndex == kOwnSeat) {
    // The whole pot, with whatever earlier draws have left in it.
    CoinSystem::Instance()->AddCoins(m_LastGameChipCount, true);
    UpdatePlayerChipCountText();
  } else {
    AddCoinAfterWinningInAi(winnerIndex, m_PerRoundChipDistribution);
  }
  // Has to come after the payment, which reads the amount that this sets to zero.
  SetPot(0);
  for (int chip = 0; chip < kSeats; ++chip) {
    // Not awaited, so the chips fly together. For winner 1 they land at x = 404, 420 and 436.
    MoveTo(*m_Chips[chip], InHeap(playerReceivingChipsPosition.at(winnerIndex), chip), m_ChipTravelAnimDuration);
  }
}

// Keeps the field, the label and the stored value equal. Change the pot only through here, or the
// next visit starts from a stale amount.
void NineCardChipsController::SetPot(int coins) {
  m_LastGameChipCount = coins;
  pot.SetAmount(coins);
  Use<Preferences>().SetInt(NineCardConstants::NINE_CARD_TABLE_COIN_SAVE_KEY, coins);
}

void NineCardChipsController::UpdatePlayerChipCountText() {
  seatCoins[kOwnSeat]->SetAmount(CoinSystem::Instance()->GetBalance());
}

void NineCardChipsController::DeductAiCoinForPerGame(int gameCost) {
  // Starts at 1 because seat 0 shows the player's real balance.
  for (int seat = 1; seat < kSeats; ++seat) seatCoins[seat]->SetAmount(seatCoins[seat]->Amount() - gameCost);
}

void NineCardChipsController::AddCoinAfterWinningInAi(int winnerIndex, int gameCost) {
  CoinPill& coins = *seatCoins.at(winnerIndex);
  coins.SetAmount(coins.Amount() + kSeats * gameCost);
}

void NineCardChipsController::DisableCoinPracticeMode() {
  for (int seat = 1; seat < kSeats; ++seat) seatCoins[seat]->SetActive(false);
  HideChips();
}

}  // namespace orlimar::leads

/*
 * Moves coins between the wallet and a table, and plays the matching effects. Wallet changes and
 * animation are separate calls, so a caller that wants both has to make both. Charging a fee and
 * asking for another match share one way out when the balance is short, TurnAway.
 */
#include "games/leads/hand/table_coins.hpp"

#include "account/coins/coin_system.hpp"
#include "account/xp/level_bar.hpp"
#include "account/xp/xp_system.hpp"
#include "kit/feedback/table_sounds.hpp"
#include "services/language/caption.hpp"
#include "services/profiles/game_profiles.hpp"
#include "services/scenes/scene_loader.hpp"
#include "services/toast/toast.hpp"

namespace orlimar::leads {
namespace {

constexpr float kTurnAwaySeconds = 2;
constexpr Placement kPlayerCoins = At(0, -104, 126, 30);

}  // namespace

bool ChargeFee(StageObject& table, int fee) {
  // With a fee of 100 of which 100 was already paid, 0 is due and the wallet is left alone.
  const int due = fee - GameProfileSystem::Instance()->TakePaidFee();
  if (!CoinSystem::Instance()->HasEnoughBalance(due)) {
    TurnAway(table);
    return false;
  }
  if (due > 0) CoinSystem::Instance()->DeductCoins(due);
  return true;
}

void TurnAway(StageObject& table) {
  ShowToast(Caption{"Not enough balance. going back to lobby", "যথেষ্ট কয়েন নেই। লবিতে ফিরে যাচ্ছি"});
  // The delay runs on `table`, so the lobby opens only if that object lasts the two seconds.
  table.After(kTurnAwaySeconds, [] { SceneLoader::Instance()->LoadMainMenu(); });
}

void PlayAnotherMatch(StageObject& table, int fee) {
  // This only checks the balance; no fee is taken here.
  if (CoinSystem::Instance()->HasEnoughBalance(fee)) return SceneLoader::Instance()->LoadMatchMakingScene();
  TurnAway(table);
}

void GivePlayerWinningCoin(int winningAmount) { CoinSystem::Instance()->AddCoins(winningAmount, true); }

void GivePlayerXp(int xp) {
  XP_LevelUI::ShowXpAnim();
  XP_System::Instance()->Add_XP(xp);
}

CoinPill& AddPlayerCoins(const LeadSeats& seats) {
  CoinPill& pill = AddCoinPill(*seats[kOwnSeat], "player_coins", kPlayerCoins);
  LocalDigits(pill.text);
  return pill;
}

void CoinFlyByAnimation(Node& parent, const LeadSeats& seats, CoinCounter counter) {
  PlayTableSound(TableSound::ANIMATED_COIN);
  std::vector<Vec2> otherSeats;
  for (int seat = 1; seat < kSeatCount; ++seat) otherSeats.push_back(seats[seat]->CanvasPosition());
  // Read out before `counter` is moved into the flight below.
  const Vec2 target = counter.label->CanvasPosition();
  FlyCoins(parent, {.sources = std::move(otherSeats), .target = target, .counter = std::move(counter)});
}

}  // namespace orlimar::leads

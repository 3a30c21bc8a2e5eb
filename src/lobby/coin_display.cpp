#include "lobby/coin_display.hpp"

#include "account/coins/coin_system.hpp"
#include "engine/audio/audio.hpp"
#include "platform/telemetry/telemetry.hpp"
#include "services/adverts/ad_manager.hpp"
#include "services/effects/coin_flight.hpp"
#include "services/language/caption.hpp"
#include "services/settings/global_settings.hpp"

namespace orlimar {
namespace {

constexpr float kLateUpdateSeconds = 0.9f;
constexpr float kScatter = 1, kWheelScatter = 2;

// The balance is kept before the wallet tells its listeners, so a listener that fails costs no coins, and must not
// keep the flight from ending.
void Pay(Telemetry& telemetry, int coins) {
  const Handle<CoinSystem> wallet = CoinSystem::Instance();
  if (!wallet || coins <= 0) return;
  try {
    wallet->AddCoins(coins, false);
  } catch (const std::exception& error) {
    telemetry.Breadcrumb(std::string(error.what()) + " Error in Add Coin");
  }
}

}  // namespace

CoinDisplay::CoinDisplay(Node& root, CoinPill& pill)
    : Component(root),
      pill(pill),
      burst(root.AddChild<Particles>("coin_burst", {}, Sparkles())),
      coinSound(Use<Audio>()),
      lastBalance(CoinSystem::Instance()->GetBalance()) {
  LocalDigits(pill.text);
}

// The wallet raises nothing when its balance is set outright.
void CoinDisplay::Update() {
  const int balance = CoinSystem::Instance()->GetBalance();
  if (std::exchange(lastBalance, balance) != balance) SetCoinText();
}

// The count of coins in the air holds the display until the last of them lands, so that a balance read meanwhile
// cannot show the end first.
void CoinDisplay::SetCoinText() {
  if (owed.empty()) Show(CoinSystem::Instance()->GetBalance());
}

void CoinDisplay::UpdateCoinText() {
  After(kLateUpdateSeconds, [this] { SetCoinText(); });
}

void CoinDisplay::CoinFlyByAnimation(Flight flight) {
  if (flight.amount <= 0) {
    if (flight.onLanded) flight.onLanded();
    return;
  }
  // Owed from now, so that the display holds and the lobby's end pays it, however long an advert keeps it waiting.
  const auto debt = owed.insert(owed.end(), flight.addsCoins ? flight.amount : 0);
  const auto adverts = AdManager::Instance();
  if (adverts && adverts->CoversScreen()) {
    StartRoutine(FlyOnceSeen(std::move(flight), debt));
  } else {
    Fly(std::move(flight), debt);
  }
}

Routine CoinDisplay::FlyOnceSeen(Flight flight, std::list<int>::iterator debt) {
  co_await UntilNoAdvertCovers();
  Fly(std::move(flight), debt);
}

void CoinDisplay::Fly(Flight flight, std::list<int>::iterator debt) {
  coinParticleCount = std::min(coinParticleCount, flight.amount);
  if (!flight.fromWheel) {
    burst.SetSortingOrder(flight.fromPanel ? layer::kFlight : layer::kLifted);
    burst.SetCanvasPosition(flight.from);
    burst.Play();
  }
  // Above the panel that the coins come from.
  if (flight.fromPanel) pill.SetSortingOrder(layer::kDialog + 1);

  const auto settle = [this, debt, onLanded = std::move(flight.onLanded)] {
    const int coins = *debt;
    owed.erase(debt);
    Pay(Use<Telemetry>(), coins);
    SetCoinText();
    if (owed.empty()) pill.SetSortingOrder(std::nullopt);
    if (onLanded) onLanded();
  };
  // The count covers half of the way, and the last coin the rest.
  const int perCoinValue = flight.amount / coinParticleCount / 2;
  FlyCoins(node, {.sources = {flight.from},
                  .target = pill.coin.CanvasPosition(),
                  .count = coinParticleCount,
                  .radius = flight.fromWheel ? kWheelScatter : kScatter,
                  .counter = {.label = pill.text, .start = flight.previous, .step = perCoinValue},
                  .fromPanel = flight.fromPanel,
                  .onLanding = Guard([this] { OnLanding(); }),
                  .onFinished = Guard(settle)});
}

void CoinDisplay::OnLanding() {
  pill.Bump();
  if (GlobalSettings::Instance()->MusicOn() && !coinSound.IsPlaying()) coinSound.Play("coin_collect");
}

void CoinDisplay::OnDestroy() {
  for (const int coins : std::exchange(owed, {})) Pay(Use<Telemetry>(), coins);
}

}  // namespace orlimar

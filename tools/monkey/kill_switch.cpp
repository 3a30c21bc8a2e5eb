#include "monkey/kill_switch.hpp"

#include <fmt/format.h>
#include <sys/time.h>
#include <unistd.h>

#include <charconv>
#include <csignal>

#include "account/coins/coin_system.hpp"
#include "services/scenes/scene_loader.hpp"

namespace orlimar {
namespace {

constexpr int kMostFrames = 3000;
constexpr int kMostChanges = 4;
constexpr int kLongestFuseMicroseconds = 3000;

const CoinSystem* wallet = nullptr;

void Write(std::string_view text) { std::ignore = ::write(STDOUT_FILENO, text.data(), text.size()); }

// The wallet may hold a change that it has not announced yet.
void Die(int) {
  char text[16] = " ";
  Write({text, std::to_chars(text + 1, std::end(text), wallet->GetBalance()).ptr});
  std::raise(SIGKILL);
}

}  // namespace

KillSwitch::KillSwitch(Driver& driver, std::uint64_t seed)
    : driver(driver),
      random(seed),
      framesLeft(random.Range(1, kMostFrames)),
      changesLeft(random.Chance(0.5f) ? random.Range(1, kMostChanges) : 0),
      thisFrame{driver.Coins()} {
  if (changesLeft > 0) framesLeft += kMostFrames;
  CoinSystem& coins = *CoinSystem::Instance();
  wallet = &coins;
  coins.OnAddCoinEvent.Connect(*this, [this](int, bool) { OnCoinsChanged(); });
  coins.OnDedeuctCoinEvent.Connect(*this, [this](int) { OnCoinsChanged(); });
  driver.app.stage.frameEnded.Connect(*this, [this] { OnFrameEnded(); });
  Print();
}

void KillSwitch::OnCoinsChanged() {
  thisFrame.push_back(driver.Coins());
  Print();
  if (--changesLeft == 0) Arm();
}

// A frame is stored only after this signal, so its balances count for one frame more.
void KillSwitch::OnFrameEnded() {
  thisFrame.push_back(driver.Coins());
  lastFrame = std::exchange(thisFrame, {driver.Coins()});
  Print();
  if (driver.HasQuit()) Die(0);
  if (--framesLeft == 0) Arm();
}

void KillSwitch::Print() const {
  Write(fmt::format("\n{} {} {}", SceneLoader::Instance()->GetCurrentSceneName(), fmt::join(lastFrame, " "),
                    fmt::join(thisFrame, " ")));
}

void KillSwitch::Arm() {
  if (std::exchange(armed, true)) return;
  std::signal(SIGALRM, Die);
  const itimerval fuse{.it_value = {.tv_usec = random.Range(1, kLongestFuseMicroseconds)}};
  ::setitimer(ITIMER_REAL, &fuse, nullptr);
}

}  // namespace orlimar

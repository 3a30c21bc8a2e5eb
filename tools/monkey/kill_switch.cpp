#include "monkey/kill_switch.hpp"

#include <fmt/format.h>
#include <sys/time.h>
#include <unistd.h>

#include <charconv>
#include <csignal>

#include "account/coins/coin_system.hpp"
#include "account/shop/shop_calls.hpp"
#include "services/scenes/scene_loader.hpp"

namespace orlimar {
namespace {

constexpr int kMostFrames = 3000;
constexpr int kMostChanges = 4;
constexpr int kLongestFuseMicroseconds = 3000;

const CoinSystem* wallet = nullptr;
// What the last line printed ends with.
KillSwitch::Moment last{};

void Write(std::string_view text) { std::ignore = ::write(STDOUT_FILENO, text.data(), text.size()); }

char* Append(char* text, char* end, const KillSwitch::Moment& moment) {
  *text++ = ' ';
  text = std::to_chars(text, end, moment.balance).ptr;
  *text++ = ':';
  return std::to_chars(text, end, moment.told).ptr;
}

// The wallet may hold a change that it has not announced yet, and that its earlier listeners may have sent on. Unless
// an addition was clamped at the top of the range, it moved the balance as much as it will move the server's.
void Die(int) {
  char text[96];
  const int balance = wallet->GetBalance();
  char* end = Append(text, std::end(text), {balance, last.told});
  if (balance != last.balance)
    end = Append(end, std::end(text), {balance, last.told + (std::int64_t{balance} - last.balance)});
  Write({text, end});
  std::raise(SIGKILL);
}

}  // namespace

KillSwitch::KillSwitch(Driver& driver, std::uint64_t seed)
    : driver(driver),
      random(seed),
      framesLeft(random.Range(1, kMostFrames)),
      changesLeft(random.Chance(0.5f) ? random.Range(1, kMostChanges) : 0),
      thisFrame{{driver.Coins(), 0}} {
  if (changesLeft > 0) framesLeft += kMostFrames;
  CoinSystem& coins = *CoinSystem::Instance();
  wallet = &coins;
  coins.OnAddCoinEvent.Connect(*this, [this](int amount, bool) { OnCoinsChanged(amount); });
  coins.OnCoinsTaken.Connect(*this, [this](int taken) { OnCoinsChanged(-taken); });
  PlayfabInventoryAndShop::Instance()->purchaseSent.Connect(*this, [this](int price) { OnPurchaseSent(price); });
  driver.app.stage.frameEnded.Connect(*this, [this] { OnFrameEnded(); });
  Print();
}

void KillSwitch::OnCoinsChanged(std::int64_t told) {
  thisFrame.push_back({driver.Coins(), thisFrame.back().told + told});
  Print();
  if (--changesLeft == 0) Arm();
}

// The server takes the price with the purchase, and the wallet follows when the answer comes, if it comes in this run.
// After a kill the next lobby reads the server's balance, which is the first of these.
void KillSwitch::OnPurchaseSent(int price) {
  const std::int64_t told = thisFrame.back().told - price;
  thisFrame.push_back({driver.Coins() - price, told});
  thisFrame.push_back({driver.Coins(), told});
  Print();
  if (--changesLeft == 0) Arm();
}

// A frame is stored only after this signal, so its balances count for one frame more.
void KillSwitch::OnFrameEnded() {
  const Moment now{driver.Coins(), thisFrame.back().told};
  thisFrame.push_back(now);
  lastFrame = std::exchange(thisFrame, {now});
  Print();
  if (driver.HasQuit()) Die(0);
  if (--framesLeft == 0) Arm();
}

void KillSwitch::Print() const {
  std::string line = "\n" + SceneLoader::Instance()->GetCurrentSceneName();
  for (const auto* frame : {&lastFrame, &thisFrame}) {
    for (const Moment& moment : *frame) line += fmt::format(" {}:{}", moment.balance, moment.told);
  }
  last = thisFrame.back();
  Write(line);
}

void KillSwitch::Arm() {
  if (std::exchange(armed, true)) return;
  std::signal(SIGALRM, Die);
  const itimerval fuse{.it_value = {.tv_usec = random.Range(1, kLongestFuseMicroseconds)}};
  ::setitimer(ITIMER_REAL, &fuse, nullptr);
}

}  // namespace orlimar

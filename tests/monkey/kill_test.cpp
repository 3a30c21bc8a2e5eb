#include "account/coins/coin_system.hpp"
#include "base/text.hpp"
#include "lobby/lobby_ui_manager.hpp"
#include "rules/balance_repair.hpp"
#include "services/scenes/scene_names.hpp"
#include "support/app_fixture.hpp"
#include "support/child_process.hpp"

namespace orlimar {
namespace {

using KillTest = AppTest;

int Kills() {
  const char* asked = std::getenv("ORLIMAR_KILLS");
  return asked ? ParseInt(asked).value() : 10;
}

// What the last line of the kill switch allows: the balances that the device may have, and how far the server's may
// have moved.
struct Allowed {
  std::set<int> balances;
  std::set<std::int64_t> moves;
};

Allowed LastMoments(const std::string& output) {
  std::istringstream line(output.substr(output.rfind('\n')));
  std::string word;
  line >> word;
  Allowed allowed;
  while (line >> word) {
    const std::size_t colon = word.find(':');
    allowed.balances.insert(ParseInt(word.substr(0, colon)).value());
    allowed.moves.insert(std::stoll(word.substr(colon + 1)));
  }
  return allowed;
}

// Counts what the wallet tells the server from here on.
class Listener {
 public:
  Listener() {
    CoinSystem& coins = *CoinSystem::Instance();
    subscriptions.push_back(coins.OnAddCoinEvent.Subscribe([this](int amount, bool) { told += amount; }));
    subscriptions.push_back(coins.OnCoinsTaken.Subscribe([this](int taken) { told -= taken; }));
  }
  std::int64_t told = 0;

 private:
  std::vector<Subscription> subscriptions;
};

TEST_F(KillTest, TheNextStartHasABalanceThatThePlayerHadAndTheServerCountsEachChangeOnce) {
  // The server's balance when the monkey starts; unknown before the first.
  std::optional<std::int64_t> server;
  for (int seed = 1; seed <= Kills(); ++seed) {
    driver.reset();
    ChildProcess monkey(
        {ProgramPath("orlimar-monkey"), "--home", home.Path(), "--seed", std::to_string(seed), "--kill", "--trace"});
    const std::optional<int> exitCode = monkey.Wait();
    SCOPED_TRACE(monkey.Errors());
    ASSERT_EQ(exitCode, 128 + SIGKILL);
    const Allowed allowed = LastMoments(monkey.Output());

    options.seed = seed;
    Restart();
    driver->SetOnline(false);
    StartAt(scene::kLobby);
    EXPECT_THAT(allowed.balances, testing::Contains(driver->Coins())) << "on the device, after kill " << seed;

    Restart();
    StartAt(scene::kLobby);
    const Listener listener;
    ASSERT_TRUE(driver->WaitUntil(10, [] { return LobbyUIManager::Instance()->GetCoinAndProfileSync(); }));
    driver->Wait(2);
    const std::int64_t toldHere = listener.told;
    if (server) {
      // The lobby may turn a debt into a gift before the listener hears of it.
      std::set<std::int64_t> balances;
      for (const std::int64_t move : allowed.moves) {
        const std::int64_t moved = *server + move;
        balances.insert({moved + toldHere, moved + toldHere + BalanceRepair(static_cast<int>(moved))});
      }
      EXPECT_THAT(balances, testing::Contains(driver->Coins())) << "from the server, after kill " << seed;
    }
    server = driver->Coins();
    // Rummy moves coins on the device only, and the server's balance then replaces them.
    if (Contains(monkey.Output(), scene::kRummy)) continue;
    EXPECT_THAT(allowed.balances, testing::Contains(driver->Coins()))
        << "on the device and the server, after kill " << seed;
  }
}

}  // namespace
}  // namespace orlimar

#include "base/text.hpp"
#include "lobby/lobby_ui_manager.hpp"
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

std::set<int> LastBalances(const std::string& output) {
  std::istringstream line(output.substr(output.rfind('\n')));
  std::string sceneName;
  line >> sceneName;
  return {std::istream_iterator<int>(line), {}};
}

TEST_F(KillTest, TheNextStartHasABalanceThatThePlayerHadAndSoHasTheServer) {
  for (int seed = 1; seed <= Kills(); ++seed) {
    driver.reset();
    ChildProcess monkey(
        {ProgramPath("orlimar-monkey"), "--home", home.Path(), "--seed", std::to_string(seed), "--kill", "--trace"});
    const std::optional<int> exitCode = monkey.Wait();
    SCOPED_TRACE(monkey.Errors());
    ASSERT_EQ(exitCode, 128 + SIGKILL);
    const std::set<int> had = LastBalances(monkey.Output());

    options.seed = seed;
    Restart();
    driver->SetOnline(false);
    StartAt(scene::kLobby);
    EXPECT_THAT(had, testing::Contains(driver->Coins())) << "on the device, after kill " << seed;

    Restart();
    StartAt(scene::kLobby);
    ASSERT_TRUE(driver->WaitUntil(10, [] { return LobbyUIManager::Instance()->GetCoinAndProfileSync(); }));
    driver->Wait(2);
    // Rummy moves coins on the device only, and the server's balance then replaces them.
    if (Contains(monkey.Output(), scene::kRummy)) continue;
    // A charge that empties the wallet may overdraw the server, whose debts the lobby turns into a gift.
    if (had.contains(0)) continue;
    EXPECT_THAT(had, testing::Contains(driver->Coins())) << "from the server, after kill " << seed;
  }
}

}  // namespace
}  // namespace orlimar

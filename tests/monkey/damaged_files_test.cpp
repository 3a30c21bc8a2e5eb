#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "account/coins/coin_system.hpp"
#include "base/log.hpp"
#include "monkey/monkey.hpp"
#include "services/scenes/scene_names.hpp"
#include "support/app_fixture.hpp"

namespace orlimar {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// While it lives nothing under the folder can be written, even by root.
class ReadOnly {
 public:
  explicit ReadOnly(fs::path folder) : folder(std::move(folder)) { Allow(false); }
  ~ReadOnly() { Allow(true); }

 private:
  void Allow(bool writing) const {
    const auto change = writing ? fs::perm_options::add : fs::perm_options::remove;
    fs::permissions(folder, fs::perms::owner_write, change);
    for (const auto& entry : fs::recursive_directory_iterator(folder))
      fs::permissions(entry, fs::perms::owner_write, change);

    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3};
    __user_cap_data_struct rights[_LINUX_CAPABILITY_U32S_3]{};
    ::syscall(SYS_capget, &header, rights);
    rights[0].effective = rights[0].permitted & ~(writing ? 0u : 1u << CAP_DAC_OVERRIDE);
    EXPECT_EQ(::syscall(SYS_capset, &header, rights), 0);
  }

  fs::path folder;
};

// The home of a player who gave the server settings of their own, left a classic match, and then lost the network
// with a change of coins under way.
class UsedHome : public AppTest {
 protected:
  void SetUp() override {
    ASSERT_FALSE(WriteFileSafely(home / "config/server.json", R"({"backend": {}})"));
    Restart();
    StartAt(scene::kLobby);
    Monkey monkey(*driver, 1);
    monkey.ReturnToLobby();
    monkey.Enter(scene::kHazariClassic);
    driver->Wait(15);
    CoinSystem::Instance()->AddCoins(7, false);
    driver->SetOnline(false);
    driver.reset();
    fs::copy(home.Path(), kept.Path(), fs::copy_options::recursive);
  }
  void TearDown() override {
    AppTest::TearDown();
    SetLogFile({});
  }

  void Restore() {
    driver.reset();
    fs::remove_all(home.Path());
    fs::copy(kept.Path(), home.Path(), fs::copy_options::recursive);
  }

  // Returns what was logged.
  std::string StartAndSitDown() {
    const TempFolder logs;
    SetLogFile(logs / "log");
    EXPECT_NO_THROW({
      Restart();
      StartAt(scene::kLobby);
      driver->Wait(1);
      driver->Open(scene::kHazariClassic);
      driver->Until(5, scene::kHazariClassic);
      driver->Wait(1);
    });
    SetLogFile({});
    return ReadFile(logs / "log").value_or("");
  }
  bool IsLoggedIn() { return driver && Use<BackendClient>().IsLoggedIn(); }

  TempFolder kept;
};

enum class Damage { kEmptied, kCut, kNoise };

std::string Damaged(std::string content, Damage damage) {
  if (damage != Damage::kNoise) return content.substr(0, damage == Damage::kCut ? content.size() / 2 : 0);
  Random random(1);
  content.resize(std::max<std::size_t>(content.size(), 64));
  for (char& byte : content) byte = static_cast<char>(random.Bits());
  return content;
}

// Files whose content does not matter to a start, and one that is empty when it is new.
bool GoesUnnoticed(const fs::path& file, Damage damage) {
  const fs::path name = file.filename();
  if (name == "clock" || name == "app.lock" || name.extension() == ".jsonl") return true;
  return damage == Damage::kEmptied && name == "unanswered_changes";
}

class DamagedFiles : public UsedHome, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedFiles, TheAppStartsAndNamesTheFile) {
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kept.Path())) {
    if (!entry.is_regular_file()) continue;
    const fs::path file = home / fs::relative(entry, kept.Path());
    SCOPED_TRACE(file);
    Restore();
    const std::string content = Damaged(ReadFile(file).value(), GetParam());
    ASSERT_FALSE(WriteFileSafely(file, content));

    const std::string log = StartAndSitDown();
    if (GoesUnnoticed(file, GetParam())) continue;
    EXPECT_THAT(log, HasSubstr(file.filename()));
    // What the player wrote by hand is kept for them to mend.
    if (file.filename() == AppSettings::kFileName) EXPECT_TRUE(ReadFile(file) == content);
    // An empty database holds nothing to keep, and starts again.
    if (file.extension() != ".db" || content.empty()) continue;
    EXPECT_FALSE(IsLoggedIn());
    driver.reset();
    EXPECT_TRUE(ReadFile(file) == content);
  }
}

std::string NameOf(const testing::TestParamInfo<Damage>& info) {
  return std::array{"Emptied", "Cut", "Noise"}[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedFiles, testing::Values(Damage::kEmptied, Damage::kCut, Damage::kNoise), NameOf);

TEST_F(UsedHome, TheAppStartsAndSaysSoWhenAFolderCannotBeWritten) {
  for (const char* folder : {"", "config", "cache", "state", "data", "data/server"}) {
    SCOPED_TRACE(folder);
    Restore();
    const ReadOnly readOnly(home / folder);
    const std::string log = StartAndSitDown();
    const bool isWrittenAtStart = folder != std::string("config") && folder != std::string("cache");
    if (isWrittenAtStart) EXPECT_THAT(log, HasSubstr(home / folder));
    driver.reset();
  }
}

}  // namespace
}  // namespace orlimar

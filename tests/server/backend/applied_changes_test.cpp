#include "server/backend/applied_changes.hpp"

#include <fmt/core.h>

#include "server/store/database.hpp"
#include "support/stepped_server.hpp"

namespace orlimar {
namespace {

using namespace backend;

constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;

class AppliedChangesTest : public SteppedServerTest {
 protected:
  // Read with the server stopped, which then starts again on the same data.
  std::int64_t KeptIds() {
    connector.SetEnabled(false);
    server.reset();
    const std::int64_t kept =
        Database(data / "orlimar.db", Database::Durability::kKill).Int("SELECT count(*) FROM applied_changes").value();
    Restart();
    return kept;
  }

  // Just after a start, when the database file holds everything.
  std::uintmax_t DataBytes() const {
    std::uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(data.Path())) {
      if (file.is_regular_file()) bytes += file.file_size();
    }
    return bytes;
  }

  // Ends the walk through the ids that may be under way, then lets the next one come, a batch a turn.
  void Walk() {
    for (const double wait : {0.0, kHour}) {
      clock.Advance(wait);
      for (int turn = 0; turn < 20; ++turn) Settle();
    }
  }

  void Play(int changes) {
    WireClient& player = Player("phone");
    for (int change = 0; change < changes; ++change) {
      player.Post(AddCurrency{kCoins, 1}, fmt::format("{}-{}", ++made, change));
    }
    Settle();
  }

  int made = 0;
};

TEST_F(AppliedChangesTest, AnIdIsForgottenOnlyOnceNoAppCanSendItsChangeAgain) {
  WireClient& before = Player("phone");
  before.Do(AddCurrency{kCoins, 10}, "old");
  clock.Advance(AppliedChanges::kKeptSeconds - kHour);
  before.Do(AddCurrency{kCoins, 10}, "fresh");
  clock.Advance(2 * kHour);
  Walk();
  EXPECT_GT(AppliedChanges::kKeptSeconds, kChangeLifeSeconds + 6 * kDay);
  EXPECT_EQ(KeptIds(), 1);

  WireClient& after = Player("phone");
  for (int time = 0; time < 2; ++time) EXPECT_EQ(after.Do(AddCurrency{kCoins, 10}, "fresh").balance, 2020);
  EXPECT_EQ(after.Do(AddCurrency{kCoins, 10}, "old").balance, 2030);
}

TEST_F(AppliedChangesTest, TheDataStopsGrowingWithPlay) {
  std::vector<std::int64_t> kept;
  std::vector<std::uintmax_t> bytes;
  for (int week = 0; week < 10; ++week) {
    Play(AppliedChanges::kBatch + 1000);
    clock.Advance(7 * kDay);
    Walk();
    kept.push_back(KeptIds());
    bytes.push_back(DataBytes());
  }
  fmt::print("ids kept after each week: {}\nbytes of data: {}\n", fmt::join(kept, " "), fmt::join(bytes, " "));
  // Five weeks of ids are within the time kept. Once the first have gone, the file reuses their room.
  EXPECT_EQ(kept.back(), 5 * (AppliedChanges::kBatch + 1000));
  EXPECT_LE(bytes.back(), bytes[6]);
}

}  // namespace
}  // namespace orlimar

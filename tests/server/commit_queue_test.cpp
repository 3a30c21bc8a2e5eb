/*
 * Checks that CommitQueue gathers calls into a batch, holds their answers until loop.Step()
 * commits it, and runs the effects of committed calls only. Write makes such a call, and Committed
 * reads the file through a second connection, which sees committed rows only.
 */
#include "server/store/commit_queue.hpp"

#include <gmock/gmock.h>

#include "server/store/refusal.hpp"
#include "support/temp_folder.hpp"

namespace orlimar {
namespace {

using testing::ElementsAre;

struct Caller final : Peer {
  void Send(LinkMessage) override { ++answers; }
  void Close() override { closed = true; }

  int answers = 0;
  bool closed = false;
};

class CommitQueueTest : public testing::Test {
 protected:
  // A call that writes a row and then does `after`.
  void Write(
      Caller& caller, std::string_view row, const std::function<void()>& after = [] {}) {
    // The call captures by reference, so it must run before Serve returns. The effect keeps only a
    // view, so the text of a row that commits must live until loop.Step().
    commits.Serve(caller, 1, [&] {
      database.Run("INSERT INTO applied_changes VALUES (?, 0)", {row});
      commits.AfterCommit([this, row] { effects += row; });
      after();
      return wire::Value();
    });
  }

  // As another process would find them.
  std::vector<std::string> Committed() {
    return Database(folder / "db", Database::Durability::kKill).Texts("SELECT id FROM applied_changes");
  }

  TempFolder folder;
  ManualClock clock;
  EventLoop loop{clock};
  Database database{folder / "db", Database::Durability::kKill};
  // Declared after the loop and the database it works on, and so destroyed before them.
  CommitQueue commits{loop, database};
  Caller first, second;
  std::string effects;
};

TEST_F(CommitQueueTest, AnswersWaitForTheCommitAndARefusalUndoesOnlyItsOwnCall) {
  Write(first, "a");
  Write(second, "b", [] { Refuse(backend::ErrorCode::kInvalidParams, "No."); });
  Write(first, "c");
  EXPECT_EQ(first.answers + second.answers, 0);

  loop.Step();
  EXPECT_EQ(first.answers, 2);
  EXPECT_EQ(second.answers, 1);
  EXPECT_EQ(effects, "ac");
  EXPECT_THAT(Committed(), ElementsAre("a", "c"));
}

TEST_F(CommitQueueTest, AFullDiskDropsTheBatchUnansweredAndTheServerGoesOn) {
  // SQLite does not lower this limit below the file's present size, so it just forbids growth:
  // short rows still fit, 100,000 bytes do not.
  database.Run("PRAGMA max_page_count = 1");
  Write(first, "a");
  Write(second, std::string(100'000, 'b'));
  Caller later;
  // Comes after the failure and so is not lost with the batch that "a" shared.
  Write(later, "c");
  loop.Step();

  EXPECT_TRUE(first.closed && second.closed);
  EXPECT_EQ(first.answers + second.answers, 0);
  EXPECT_EQ(later.answers, 1);
  EXPECT_EQ(effects, "c");
  EXPECT_THAT(Committed(), ElementsAre("c"));
}

}  // namespace
}  // namespace orlimar

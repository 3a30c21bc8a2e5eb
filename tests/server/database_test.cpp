/*
 * Opens databases in the states that a kill, damage or an older version leaves behind, and checks
 * what is kept and what is refused. SetUp prepares two folders: running, whose database was closed
 * normally, and killed, a copy taken while it was still open. Each test then works on one of them
 * and opens it again.
 */
#include "server/store/database.hpp"

#include <gmock/gmock.h>

#include "base/files.hpp"
#include "base/random.hpp"
#include "base/start_error.hpp"
#include "support/temp_folder.hpp"

namespace orlimar {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

class DatabaseTest : public testing::Test {
 protected:
  // The files as a kill leaves them: a row committed to the write-ahead log, and no checkpoint.
  void SetUp() override {
    Database database(running / "db", Database::Durability::kKill);
    database.Run("INSERT INTO applied_changes VALUES ('kept', 0)");
    // The copy must be made while the database is open, since closing the last connection makes
    // SQLite move the log into the file and delete it.
    fs::copy(running.Path(), killed.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }

  static std::vector<std::string> Rows(const fs::path& file) {
    return Database(file, Database::Durability::kKill).Texts("SELECT id FROM applied_changes");
  }

  TempFolder running, killed;
  fs::path log = killed / "db-wal";
};

TEST_F(DatabaseTest, WhatAKillLeftInTheLogIsKeptAndMovedIntoTheFileAtTheNextStart) {
  ASSERT_GT(fs::file_size(log), 0u);
  const Database started(killed / "db", Database::Durability::kKill);
  const TempFolder alone;
  // Copied without its log and while started is still open, so the row can only come from the file
  // itself.
  fs::copy_file(killed / "db", alone / "db");
  EXPECT_THAT(Rows(alone / "db"), ElementsAre("kept"));
}

TEST_F(DatabaseTest, ADamagedLogIsRefusedAndLeftAsItIs) {
  const std::string whole = ReadFile(log).value();
  Random random(1);
  std::string noise(whole.size(), ' ');
  for (char& byte : noise) byte = static_cast<char>(random.Bits());
  std::string flipped = whole;
  // Byte 12 lies in the log's 32-byte header, which SQLite covers with a checksum. SQLite by
  // itself treats a log with a bad header as empty, which would lose the row without a word.
  flipped[12] ^= 1;

  for (const std::string& damaged : {noise, whole.substr(0, 20), flipped}) {
    ASSERT_FALSE(WriteFileSafely(log, damaged));
    EXPECT_THAT([&] { Rows(killed / "db"); }, testing::ThrowsMessage<StartError>(testing::HasSubstr("-wal")));
    EXPECT_TRUE(ReadFile(log) == damaged);
  }

  // A log cut between its records loses only what came after the cut.
  ASSERT_FALSE(WriteFileSafely(log, whole.substr(0, whole.size() - 1)));
  EXPECT_NO_THROW(Rows(killed / "db"));
}

TEST_F(DatabaseTest, AnOlderDatabaseIsUpgradedAndKeepsItsChangeIdsAsIfAppliedNow) {
  {
    Database older(running / "db", Database::Durability::kKill);
    // Without this column and with version 1 the file looks like an older one. The scope closes it
    // before the upgrade opens it.
    older.Run("ALTER TABLE applied_changes DROP COLUMN applied");
    older.Run("PRAGMA user_version = 1");
  }
  Database upgraded(running / "db", Database::Durability::kKill);
  EXPECT_EQ(upgraded.Int("PRAGMA user_version"), 2);
  EXPECT_THAT(upgraded.Texts("SELECT id FROM applied_changes"), ElementsAre("kept"));
  // In Unix seconds, so the upgrade must fill in the present time and not 0.
  EXPECT_GT(upgraded.Int("SELECT applied FROM applied_changes"), 1'700'000'000);
}

}  // namespace
}  // namespace orlimar

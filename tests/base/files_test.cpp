/*
 * Checks that a write replaces a file whole or keeps the old content, and that files set aside do
 * not overwrite each other. The writing functions return an error, which is false on success.
 */
#include "base/files.hpp"

#include <gmock/gmock.h>

#include "support/temp_folder.hpp"

namespace orlimar {
namespace {

namespace fs = std::filesystem;

TEST(Files, ASafeWriteReplacesTheWholeFileAndLeavesNothingElse) {
  const TempFolder home;
  const fs::path file = home / "new" / "record";
  EXPECT_FALSE(ReadFile(file));
  // Each content is shorter than the one before, so leftovers of a longer one would show.
  for (const std::string& content : {std::string(40'000, '\0'), std::string("short"), std::string()}) {
    ASSERT_FALSE(WriteFileSafely(file, content));
    EXPECT_EQ(ReadFile(file), content);
  }
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(std::distance(fs::directory_iterator(home / "new"), {}), 1);
}

TEST(Files, AFailedWriteSaysSoAndKeepsTheOldContent) {
  const TempFolder home;
  ASSERT_FALSE(WriteFileSafely(home / "record", "old"));
  // The write goes through record.tmp, and a link there to /dev/full makes it run out of space.
  fs::create_symlink("/dev/full", home / "record.tmp");
  EXPECT_EQ(WriteFileSafely(home / "record", "new"), std::errc::no_space_on_device);
  EXPECT_EQ(ReadFile(home / "record"), "old");
  // Works again, so the failed write has not left the link in its way.
  EXPECT_FALSE(WriteFileSafely(home / "record", "later"));
}

TEST(Files, AFileSetAsideNeverReplacesAnEarlierOne) {
  const TempFolder home;
  for (const char* content : {"first", "second"}) {
    ASSERT_FALSE(WriteFileSafely(home / "record", content));
    ASSERT_FALSE(SetAside(home / "record"));
  }
  EXPECT_FALSE(fs::exists(home / "record"));
  EXPECT_EQ(ReadFile(home / "record.damaged"), "first");
  EXPECT_EQ(ReadFile(home / "record.damaged2"), "second");
}

}  // namespace
}  // namespace orlimar

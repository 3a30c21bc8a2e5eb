/*
 * Checks that stored preferences survive reopening, damaged files, failed writes and a killed
 * process. Further stores opened on the same temporary folder show what was really saved. Setting
 * a value changes memory alone; the file follows at a flush or when the store is destroyed.
 */
#include "platform/device/preferences.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>

#include "base/files.hpp"
#include "support/temp_folder.hpp"

namespace orlimar {
namespace {

class PreferencesTest : public testing::Test {
 protected:
  TempFolder folder;
  std::filesystem::path file = folder / Preferences::kFileName;
};

TEST_F(PreferencesTest, KeepsIntegersAndTextsAcrossRuns) {
  {
    Preferences preferences(folder.Path());
    preferences.SetInt("least", INT_MIN);
    preferences.SetString("name", "রাফি \"R\"\n");
    preferences.SetString("digits", "7");
    preferences.SetString("not text", "\xff");
    preferences.SetInt("gone", 1);
    preferences.DeleteKey("gone");
  }
  Preferences preferences(folder.Path());
  EXPECT_EQ(preferences.GetInt("least"), INT_MIN);
  EXPECT_EQ(preferences.GetString("name"), "রাফি \"R\"\n");
  // Asking for a value as the other type gives the caller's default; the text "7" is not converted
  // to 7.
  EXPECT_EQ(preferences.GetInt("digits", -1), -1);
  EXPECT_EQ(preferences.GetString("least", "none"), "none");
  EXPECT_FALSE(preferences.HasKey("gone"));

  preferences.DeleteAll();
  preferences.Flush();
  EXPECT_FALSE(Preferences(folder.Path()).HasKey("name"));
}

TEST_F(PreferencesTest, WritesOnlyAtAFlushThatFollowsAChange) {
  Preferences preferences(folder.Path());
  preferences.SetInt("coins", 5);
  EXPECT_FALSE(exists(file));
  preferences.Flush();
  // Deleting the file proves that the flush wrote it, and makes a needless second write show as
  // the file coming back.
  EXPECT_TRUE(remove(file));

  preferences.SetInt("coins", 5);
  preferences.DeleteKey("absent");
  preferences.Flush();
  EXPECT_FALSE(exists(file));
}

TEST_F(PreferencesTest, SetsADamagedFileAside) {
  // Two of these hold a readable "a": 1, yet the whole file is refused. 4294967297 is 2^32 + 1,
  // which cut to 32 bits would pass for 1.
  for (const char* damaged : {"", R"({"a": 1, "b)", "[1]", R"({"a": 1, "b": 1.5})", R"({"a": 4294967297})"}) {
    ASSERT_FALSE(WriteFileSafely(file, damaged));
    Preferences preferences(folder.Path());
    EXPECT_FALSE(preferences.HasKey("a"));
    preferences.SetInt("new", 1);
    EXPECT_TRUE(preferences.Flush());
    EXPECT_EQ(ReadFile(file.string() + ".damaged"), damaged);
    std::filesystem::remove(file.string() + ".damaged");
  }
}

TEST_F(PreferencesTest, TriesAFailedWriteAgain) {
  Preferences preferences(folder.Path());
  preferences.SetInt("coins", 5);
  create_directory(file);
  EXPECT_FALSE(preferences.Flush());
  remove(file);
  // Nothing is set in between, so the store must still know of the unsaved change after the
  // failure.
  EXPECT_TRUE(preferences.Flush());
  EXPECT_EQ(Preferences(folder.Path()).GetInt("coins"), 5);
}

TEST_F(PreferencesTest, AKillLeavesOneWholeState) {
  const auto advance = [](Preferences& preferences) {
    const int step = preferences.GetInt("a") + 1;
    preferences.SetInt("a", step);
    preferences.SetInt("z", step);
    preferences.Flush();
  };
  int reached = 0;
  for (int round = 0; round < 10; ++round) {
    Preferences preferences(folder.Path());
    ASSERT_GE(preferences.GetInt("a"), reached);
    ASSERT_EQ(preferences.GetInt("a"), preferences.GetInt("z"));
    advance(preferences);
    reached = preferences.GetInt("a");

    // The parent has just flushed, so its store has no change left to write over the child's
    // progress when the round ends. The child may get further before the kill, which makes reached
    // a lower bound.
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    while (writer == 0) advance(preferences);  // NOLINT(bugprone-infinite-loop): the child writes until it is killed
    ::usleep(2000 + 700 * round);
    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);
  }
}

}  // namespace
}  // namespace orlimar

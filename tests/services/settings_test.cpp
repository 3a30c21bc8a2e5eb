/*
 * Checks that settings survive a restart, that damaged or oversized records are refused, and that
 * sounds obey the switches and the volume. The settings tests write the file, start the app and
 * compare the outcome with the default text. The sound tests start with the app running and record
 * the volume of each sound played, so a silent call shows as a missing entry.
 */
#include "services/services.hpp"
#include "services/settings/global_settings.hpp"
#include "services/sound/emoji_audio_manager.hpp"
#include "support/app_fixture.hpp"

namespace orlimar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The file is compared with this text as a whole, so the order of the keys and the spacing count
// too.
constexpr char kDefaults[] = R"({"MusicOn":true,"SFXOn":true,"VibrationOn":true,"Language":0})";

class SettingsTest : public AppTest {
 protected:
  std::filesystem::path File() { return Use<Folders>().data / "GlobalSettingsData.settings"; }
  static GlobalSettings& Settings() { return *GlobalSettings::Instance(); }
};

TEST_F(SettingsTest, AnEarlierInstallationsFileIsDiscardedAndChangesAreKept) {
  // Written before the app has ever started in this folder, the file counts as a leftover: its
  // MusicOn is ignored and the defaults take its place.
  ASSERT_FALSE(WriteFileSafely(File(), R"({"MusicOn":false})"));
  StartScratch();
  EXPECT_EQ(ReadFile(File()), kDefaults);

  Settings().ToggleVibration();
  Settings().SaveSelectedLanguage(1);
  Restart();
  StartScratch();
  EXPECT_TRUE(Settings().MusicOn());
  EXPECT_FALSE(Settings().VibrationOn());
  EXPECT_EQ(Settings().GetSelectedLanguage(), 1);
}

TEST_F(SettingsTest, ADamagedFileGivesTheDefaults) {
  StartScratch();
  // The last of these has a readable MusicOn beside an SFXOn of the wrong kind. MusicOn must come
  // back true, so a record is taken whole or not at all.
  for (const char* damaged : {"", R"({"MusicOn":fal)", "[1]", R"({"MusicOn":false,"SFXOn":"yes"})"}) {
    ASSERT_FALSE(WriteFileSafely(File(), damaged));
    Restart();
    StartScratch();
    EXPECT_TRUE(Settings().MusicOn()) << damaged;
    EXPECT_EQ(ReadFile(File()), kDefaults);
  }
}

TEST(JsonHelper, ReadsAnArrayOfRecordsOrNothing) {
  const auto read = JsonHelper::GetJsonArray<GlobalSettingsData>;
  const auto records = read(R"([{"Language":1},{"MusicOn":false}])").value();
  ASSERT_EQ(records.size(), 2);
  EXPECT_EQ(records[0].Language, 1);
  EXPECT_FALSE(records[1].MusicOn);
  for (const char* bad : {"{}", "[3]", "[{}"}) EXPECT_FALSE(read(bad)) << bad;
  // The brackets are well formed, so only their depth can be the reason to refuse. A reader that
  // recursed without a limit would run out of stack here.
  EXPECT_FALSE(read(std::string(1'000'000, '[') + std::string(1'000'000, ']')));
}

TEST(Record, ANumberThatItsFieldCannotHoldIsRefused) {
  // A fraction is cut off, but a value out of range is refused and not clamped: -3000000000 lies
  // below -2147483648, the least a 32-bit integer can hold.
  EXPECT_EQ(ReadRecord<GlobalSettingsData>(R"({"Language":2.5})")->Language, 2);
  for (const char* stored : {R"({"Language":1e20})", R"({"Language":-3000000000})"}) {
    EXPECT_FALSE(ReadRecord<GlobalSettingsData>(stored)) << stored;
  }
}

TEST(Record, OneThatNestsTooDeeplyIsRefusedInEitherForm) {
  const std::string nested = std::string(1'000'000, '[') + std::string(1'000'000, ']');
  EXPECT_FALSE(ReadRecord<GlobalSettingsData>(R"({"MusicOn":)" + nested + "}"));
  for (const char nesting : {'\x81', '\x7f'}) {
    EXPECT_FALSE(ReadRecord<GlobalSettingsData>(std::string(1'000'000, nesting), RecordFormat::kBinary));
  }
}

class SoundTest : public SettingsTest {
 protected:
  void SetUp() override {
    Node& root = StartScratch();
    root.AddComponent<EmojiAudioManager>();
    Use<Audio>().played.Connect(root, [this](const PlayedSound& sound) { volumes.push_back(sound.volume); });
  }

  static AudioSource* Play(float volume = 1) { return AudioManager::Instance()->PlayAudioClip("match_win", volume); }

  std::vector<float> volumes;
};

TEST_F(SoundTest, TheMusicSwitchAloneSilencesEverything) {
  // The effects switch is still on here, and yet neither a clip nor an emoji sound may play.
  Settings().ToggleMusic();
  EXPECT_EQ(Play(), nullptr);
  EmojiAudioManager::Instance()->PlayExtraMusic(0);
  EXPECT_THAT(volumes, IsEmpty());

  Settings().ToggleMusic();
  Settings().ToggleSfx();
  PlayClick();
  for (const int gift : {-1, 0, 1, 2, 3, 4, 5, 6}) EmojiAudioManager::Instance()->PlayExtraMusic(gift);
  // With effects off and music on, everything is heard: one click and one sound per entry of
  // EmojiSounds. Gift numbers without a sound, such as -1, add nothing.
  EXPECT_EQ(volumes.size(), 1 + EmojiAudioManager::EmojiSounds.size());
}

TEST_F(SoundTest, ClipsOverlapAndIdlePlayersAreUsedAgain) {
  AudioSource* first = Play();
  // The first clip is still playing, so the second needs a player of its own. Ten seconds later
  // the first player is idle and is handed out again.
  EXPECT_NE(Play(), first);
  driver->Wait(10);
  EXPECT_EQ(Play(), first);
}

TEST_F(SoundTest, AReducedVolumeHoldsForLoudAndQuietClipsAlike) {
  AudioManager::Instance()->ReduceVolume(0.1f);
  Play(0.8f);
  Play(0.05f);
  EmojiAudioManager::Instance()->PlayMusic(0);
  AudioManager::Instance()->NormalizeVolume();
  Play(0.8f);
  // The reduced volume replaces a clip's own and is no upper limit: 0.05 is raised to 0.1 just as
  // 0.8 is lowered to it. Normalizing brings back the clip's own 0.8.
  EXPECT_THAT(volumes, ElementsAre(0.1f, 0.1f, 0.1f, 0.8f));
}

}  // namespace
}  // namespace orlimar

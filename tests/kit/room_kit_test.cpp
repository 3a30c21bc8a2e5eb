/*
 * Tests small parts that an online room needs: first words of names, computer players, the
 * player's own picture and the voice buttons. The generator and the session are reached through
 * Instance(), after StartScratch or Gather has set the scene. The voice test goes from login
 * through button taps to logout and then reads the logged reports.
 */
#include "account/profile/faces.hpp"
#include "base/text.hpp"
#include "engine/ui/widgets.hpp"
#include "kit/online/lobby_player.hpp"
#include "kit/online/mp_config.hpp"
#include "kit/online/random_bot_profile_generator.hpp"
#include "kit/online/voice_manager.hpp"
#include "platform/pictures/pictures.hpp"
#include "services/sound/audio_manager.hpp"
#include "support/online_table_fixture.hpp"

namespace orlimar {
namespace {

using RoomKitTest = OnlineTableTest;

TEST(FirstWord, StopsAtWhatIsNoLetterInAnyScript) {
  // Letters, vowel signs, digits, '_' and '-' carry a word on; a blank, a dot or an emoji ends it.
  // A name with a blank in front therefore gives an empty word.
  for (const auto& [name, word] : std::map<std::string, std::string>{
           {"Mira Sen", "Mira"}, {" Mira", ""}, {"a_b-3.x", "a_b-3"}, {"রুমি খান", "রুমি"}, {"Zoë😀", "Zoë"}}) {
    EXPECT_EQ(FirstWord(name), word);
  }
}

TEST_F(RoomKitTest, ComputerPlayersDoNotShareANameSoonAndAllHaveAPicture) {
  StartScratch();
  std::set<std::string> firstNames;
  for (int i = 0; i < 600; ++i) {
    const LobbyPlayer bot = RandomBotProfileGenerator::Instance()->GetRandomProfile();
    // The first 27 draws must all differ. Later names may repeat, but the picture is still
    // checked, either as a number from 1 to 25 or as a name that Pictures knows.
    if (i < 27) EXPECT_TRUE(firstNames.insert(bot.name).second) << bot.name;
    const std::optional<int> avatar = ParseInt(bot.profilePic);
    EXPECT_TRUE(avatar ? *avatar >= 1 && *avatar <= 25 : bool(Use<Pictures>().Find(bot.profilePic))) << bot.profilePic;
  }
}

TEST_F(RoomKitTest, NoTableSeatsOneRobotTwice) {
  StartScratch();
  std::vector<std::string> robots;
  for (int draw = 0; draw < 40; ++draw) robots.push_back(RandomBotProfileGenerator::Instance()->GetBotProfile().name);
  // A table may begin at any draw, so each run of kMaxPlayerCount robots in a row is checked.
  for (std::size_t first = 0; first + kMaxPlayerCount <= robots.size(); ++first) {
    const std::set<std::string> table(robots.begin() + first, robots.begin() + first + kMaxPlayerCount);
    EXPECT_EQ(std::ssize(table), kMaxPlayerCount) << "draw " << first;
  }
}

TEST_F(RoomKitTest, APlayerSitsWithThePictureThatTheLobbyShows) {
  StartScratch();
  Node& scene = *GetStage().scenes.Find(kScratchScene);
  PlayfabConstants& session = *PlayfabConstants::Instance();
  for (const auto& [index, address] :
       std::vector<std::pair<int, std::string>>{{0, ""}, {4, ""}, {60, ""}, {-1, ""}, {0, "art:avatars/7"}}) {
    // The indexes 60 and -1 must still give a picture, the same one at the seat and in the lobby.
    session.SetPlayerAvatarIndex(index);
    session.SetPlayerAvatarURL(address);
    Image& seat = AddImage(scene, "seat", At(0, 0, 90, 90));
    Image& lobby = AddImage(scene, "lobby", At(0, 0, 90, 90));
    ShowAvatar(seat, LocalLobbyPlayer().profilePic);
    ShowOwnAvatar(lobby);
    driver->Wait(0.2);
    EXPECT_TRUE(lobby.GetSprite()) << index << address;
    EXPECT_EQ(seat.GetSprite(), lobby.GetSprite()) << index << address;
  }
}

TEST_F(RoomKitTest, VoiceButtonsGoTogetherAndReportTheRunningTablesMatch) {
  Gather(GameType::HAZARI);
  PlayfabConstants::Instance()->OnlineGameType = 1;
  Prefs().SetString("HazariUniqueGameId", "this-match");
  // Both games have a match id stored; the report must carry the one of the game being played.
  Prefs().SetString("NinecardUniqueGameId", "an-old-match");
  VoiceManager& voice = AddVoiceManager(*GetStage().scenes.Find(kScratchScene), GameType::HAZARI, At(0, 0));
  voice.OnUserLoggedInEvent.Connect(voice, [&] { voice.JoinChannel("room"); });
  voice.Login("Me");
  driver->Until(3, "microphone");
  const VoiceClient& client = Use<VoiceClient>();
  EXPECT_TRUE(client.IsMicrophoneMuted());

  driver->Tap("microphone");
  EXPECT_TRUE(AudioManager::Instance()->GetReduceAllAudioClipVolume());
  // Muting the speaker mutes the microphone too, and opening the microphone below opens the
  // speaker again.
  driver->Tap("speaker");
  EXPECT_TRUE(client.IsMicrophoneMuted() && client.IsSpeakerMuted());
  driver->Tap("microphone");
  EXPECT_FALSE(client.IsMicrophoneMuted() || client.IsSpeakerMuted());

  driver->Wait(2.5);
  voice.Logout();
  // The second logout must add nothing: the time is logged once, in whole seconds, with 2.5 cut to
  // 2.
  voice.Logout();
  EXPECT_FALSE(AudioManager::Instance()->GetReduceAllAudioClipVolume());
  EXPECT_EQ(Logged("voice_off").size(), 2u);
  EXPECT_EQ(Logged("voice_on").size(), 2u);
  const auto reports = Logged("voice_connected_time");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(TextIn(reports[0], "matchId"), "this-match");
  EXPECT_EQ(NumberIn(reports[0], "voiceSessionTime"), 2);
}

}  // namespace

}  // namespace orlimar

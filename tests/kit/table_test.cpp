/*
 * Tests the parts of a table's screen one at a time: seats, turn ring, backdrop, score boards,
 * vibration, sounds, the way back to the lobby and the draw of computer opponents. Most tests
 * attach a component to the fixture's `root`, call it directly, let the driver run time where the
 * result needs it, and read back labels, nodes or pictures. The sounds and events gathered by the
 * fixture are compared whole and in order, so an extra entry fails a test just as a missing one
 * does.
 */
#include "kit/bots/bot_name_table.hpp"
#include "kit/bots/fake_player_profile.hpp"
#include "kit/feedback/basic_audio_manager.hpp"
#include "kit/feedback/vibration_system.hpp"
#include "kit/scores/basic_final_score_board.hpp"
#include "kit/scores/basic_score_board.hpp"
#include "kit/seats/avatar_loader.hpp"
#include "kit/seats/profile_loader.hpp"
#include "kit/table/lobby_loader.hpp"
#include "kit/table/table_theme.hpp"
#include "services/settings/global_settings.hpp"
#include "support/kit_fixture.hpp"

namespace orlimar {
namespace {

using testing::ElementsAre;
using Table = KitTest;

TEST_F(Table, SeatsGetNamesOfTheirPicturesGenderAndScoresThatCountFromTheDashes) {
  const std::vector<UIProfileSlot> slots(4, UIProfileSlot{*root});
  // With a single picture and a single name for each flag, a seat's picture fixes its name:
  // avatars/1 goes with Tanvir and avatars/7 with Mitu. The flag alternates by seat, and odd seats
  // take the true pair.
  auto& loader = root->AddComponent<ProfileLoader>(
      slots, ProfilePools{{{"avatars/1", true}, {"avatars/7", false}}, {{"Mitu", false}, {"Tanvir", true}}});
  for (int seat = 0; seat < 4; ++seat) {
    EXPECT_EQ(loader.GetProfilePicByIndex(seat).art, seat % 2 ? "avatars/1" : "avatars/7");
    EXPECT_EQ(loader.GetAvatarUI(seat).AvatarName.Text(), seat % 2 ? "Tanvir" : "Mitu");
  }
  loader.AddToScore(1, 40);
  loader.AddToScore(1, 25);
  EXPECT_EQ(loader.GetAvatarUI(1).ScoreText.Text(), "65");
  EXPECT_EQ(loader.GetAvatarUI(0).ScoreText.Text(), "----");
}

TEST_F(Table, ASecondTurnRingSilencesTheFirst) {
  auto& loader = root->AddComponent<AvatarLoader>(AddSeat(*root, "seat", {0, 0}));
  std::string ended;
  loader.StartLoad([&] { ended += "first"; });
  driver->Wait(10);
  loader.StartLoad([&] { ended += "second"; });
  // A ring runs for about 15 seconds. The first would have ended 5 seconds into this wait, so the
  // empty string shows that its callback was dropped. The second began at 10, still runs at 24.8
  // and has ended by 25.2.
  driver->Wait(14.8);
  EXPECT_EQ(ended, "");
  driver->Wait(0.4);
  EXPECT_EQ(ended, "second");
}

TEST_F(Table, WithNoThemeChosenOneIsDrawnAndAllOfTheTableFollowsIt) {
  auto& themes = *EnvironmentProfileSystem::Instance();
  themes.SetCurrentEnvironmentProfileNull();
  const TableBackdrop backdrop = AddThemedBackdrop(*root, "Hazari");
  driver->Wait(0.2);
  const EnvironmentProfile* drawn = themes.GetCurrentEnvironmentProfile();
  ASSERT_TRUE(drawn);
  EXPECT_EQ(backdrop.table.GetSprite(), themes.Tables[drawn->TableId]);
  EXPECT_EQ(dynamic_cast<Image&>(driver->Get("BG")).GetSprite(), themes.Backgrounds[drawn->BgId]);
  EXPECT_FALSE(backdrop.background.IsActive());
}

TEST_F(Table, TheScoreSheetKeepsItsColumnsAndScrollsToANewRow) {
  auto& board = root->AddComponent<BasicScoreBoard>();
  const auto name = [&](const char* text) -> Label& { return AddLabel(*root, "name", {}, theme::kBody, text); };
  // The labels go in as R, T, L but the columns stand as You, T, L, R, and the null label yields
  // the column named You.
  board.SetPlayerNames(nullptr, name("R"), name("T"), name("L"));
  std::string columns;
  for (const AvatarUI* seat : board.ScorerAvatars.seats) columns += seat->AvatarName.Text();
  EXPECT_EQ(columns, "YouTLR");

  // Nine rows are more than the sheet shows at once, so the list has to move off zero to keep the
  // newest in view. ScoreBtnCallback then brings it back to the start.
  for (int game = 0; game < 9; ++game) board.SetScoreinUI("10", "20", "30", "40");
  EXPECT_GT(board.list.Offset(), 0);
  board.ScoreBtnCallback([&] { board.HidePanel(); });
  EXPECT_EQ(board.list.Offset(), 0);
  driver->TapWhenReady(1, "score_continue");
  EXPECT_FALSE(board.dialog.IsOpen());
}

TEST_F(Table, TheFinalBoardTellsAWinFromALoss) {
  auto& board = root->AddComponent<BasicFinalScoreBoard>();
  board.SetTitle(0);
  EXPECT_FALSE(board.glow.IsActive() || board.winEffect.IsPlaying());
  board.SetTitle(1);
  EXPECT_TRUE(board.glow.IsActive() && board.winEffect.IsPlaying());
  board.SetScores(1020, 7.5f, 0, -3);
  EXPECT_EQ(board.scores.scores[0]->Text(), "1020");
  // The loss was titled first, so its sound and event come first. SetScores adds an event but no
  // sound.
  EXPECT_THAT(sounds, ElementsAre("lose_match", "match_win"));
  EXPECT_THAT(events, ElementsAre("_match_lose", "_match_win", "_match_score"));
  driver->TapWhenReady(1, "home");
  EXPECT_TRUE(LobbyWasAskedFor());
}

TEST_F(Table, VibrationsAreClampedComeOneAtATimeAndMindTheSwitch) {
  std::vector<int> felt;
  const Subscription feeling = Use<Device>().vibrated.Subscribe([&](int length) { felt.push_back(length); });
  // 1000 is cut to 600 and still runs when 200 comes 0.4 seconds later, so 200 is dropped. At 0.8
  // seconds the device is free again and 10 is raised to 50. That one has ended before the switch
  // is turned, so only the switch can hold back the last call.
  for (int length : {1000, 200, 10}) {
    VibrationSystem::Instance()->Vibrate(length);
    driver->Wait(0.4);
  }
  GlobalSettings::Instance()->ToggleVibration();
  VibrationSystem::Instance()->Vibrate(200);
  EXPECT_THAT(felt, ElementsAre(600, 50));
}

TEST_F(Table, ANamedSoundIsNotRestartedAndMindsTheSwitch) {
  auto& named = root->AddComponent<BasicAudioManager>(std::vector<BasicAudioManager::Sound>{
      {.name = "win", .audioClip = "match_win"}, {.name = "lose", .audioClip = "lose_match"}});
  for (const char* name : {"win", "win", "unknown", "lose"}) named.Play(name);
  GlobalSettings::Instance()->ToggleMusic();
  named.Play("win");
  EXPECT_THAT(sounds, ElementsAre("match_win", "lose_match"));
}

TEST_F(Table, TheLobbyLoaderActsOnlyAwayFromTheTablesAndTheLobby) {
  root->AddComponent<LobbyLoader>();
  driver->Wait(0.1);
  EXPECT_FALSE(LobbyWasAskedFor());

  // The scene has to be registered before it is opened. The same component that did nothing on
  // `root` leads from here to the lobby.
  GetStage().scenes.Register(scene::kMatchMaking, [](Node& scene) { scene.AddComponent<LobbyLoader>(); });
  driver->Open(scene::kMatchMaking);
  driver->Until(5, scene::kLobby);
}

TEST_F(Table, ANewDrawReplacesTheThreeOpponents) {
  FakePlayerProfile& opponents = *FakePlayerProfile::Instance();
  const auto before = opponents.playerNameIndexs;
  opponents.GenenateFakeProfileForOnlineToOfflineGame();
  EXPECT_EQ(opponents.playerImageIndexs.size(), 3);
  EXPECT_EQ(opponents.playerNameIndexs.size(), 3);
  EXPECT_NE(opponents.playerNameIndexs, before);
}

TEST_F(Table, AComputerPlayerIsAWomanOneTimeInThreeWithAFaceAndANameOfHerOwn) {
  Random random(7);
  const auto holds = [](const auto& list, const auto& entry) { return std::ranges::find(list, entry) != list.end(); };
  int women = 0;
  constexpr int kDraws = 3000;
  for (int draw = 0; draw < kDraws; ++draw) {
    const BotProfile profile = BotNameTable::Draw(random);
    women += profile.female;
    EXPECT_TRUE(holds(profile.female ? BotNameTable::femaleStockPicIndexes : BotNameTable::maleStockPicIndexes,
                      profile.picture));
    EXPECT_TRUE(profile.female ? holds(BotNameTable::RandomNamesGirl, profile.name)
                               : holds(BotNameTable::RandomNamesBoy, profile.name));
  }
  // The bounds are 1000 women, give or take 100. Chance alone strays by about 26 in 3000 draws at
  // one in three, so the margin is wide, and the fixed seed makes each run draw alike.
  EXPECT_NEAR(women, kDraws / 3, kDraws / 30);
}

}  // namespace
}  // namespace orlimar

#include <list>

#include "account/profile/player_profile.hpp"
#include "account/xp/level_bar.hpp"
#include "account/xp/level_up_panel.hpp"
#include "base/files.hpp"
#include "support/other_player.hpp"
#include "support/synced_lobby.hpp"

namespace orlimar {
namespace {

class AccountDialogs : public SyncedLobbyTest {
 protected:
  void SetUp() override {
    OpenLobby();
    Profile().SetPlayerName("MIRA");
    Settle();
  }

  void Escape() {
    driver->PressKey(Key::kEscape);
    Settle();
    EXPECT_FALSE(driver->Shows("Are you sure"));
  }

  void Challenge(OtherPlayer& from) {
    from.Ask(backend::AddFriend{Session().MyPlayfabID});
    from.Ask(backend::InvitationRequest{from.Id(), Session().MyPlayfabID, backend::FormatTime(0), 500, 0, "1", "4321"});
    driver->Until(3, "invitation");
    Settle();
  }

  // Back from a match that passed levels 1 and 2, whose gifts come to 2200.
  void LevelUp() {
    XP_LevelUI::ShowXpAnim();
    Experience().Add_XP(65);
    driver->Open(scene::kLobby);
    driver->Until(15, "level_up_panel");
  }
};

TEST_F(AccountDialogs, EscapeClosesOneAtATimeFromTheTop) {
  Press("private_table");
  Press("private_create");
  OtherPlayer rumi(*driver, "Rumi");
  Challenge(rumi);
  for (const char* dialog : {"invitation", "table_cost_panel", "private_table_window"}) {
    EXPECT_TRUE(driver->Shows(dialog)) << dialog;
    Escape();
    EXPECT_FALSE(driver->Shows(dialog)) << dialog;
  }

  Press("sign_in");
  Press("login");
  ASSERT_TRUE(driver->Shows("sign_in_dialog"));
  Escape();
  EXPECT_FALSE(driver->Shows("sign_in_dialog"));
  EXPECT_FALSE(driver->Shows("profile_sync"));

  driver->PressKey(Key::kEscape);
  driver->Until(1, "Are you sure");
}

TEST_F(AccountDialogs, EscapeCollectsALevelsGiftOnceItIsCounted) {
  const int before = driver->Coins();
  LevelUp();
  Escape();
  EXPECT_EQ(driver->Coins(), before);
  driver->Until(3, "collect_level_gift");
  Escape();
  Escape();
  driver->Wait(2);
  EXPECT_FALSE(driver->Shows("level_up_panel"));
  Restart();
  OpenLobby();
  EXPECT_EQ(OnServer(backend::kCoins), before + 2200);
}

TEST_F(AccountDialogs, QuittingBeforeALevelsGiftIsCollectedDoesNotLoseIt) {
  const int before = driver->Coins();
  LevelUp();
  Restart();
  OpenLobby();
  EXPECT_EQ(driver->Coins(), before + 2200);
  driver->Wait(6);
  EXPECT_FALSE(driver->Shows("level_up_panel"));
  EXPECT_EQ(driver->Coins(), before + 2200);
}

// Gone by a door, then by quitting, each time before the panel opens: the next lobby offers the gift, and pays it once.
TEST_F(AccountDialogs, ALevelsGiftWaitsForTheNextLobbyWhenThePlayerLeavesBeforeItsPanel) {
  const auto collect = [this](const char* gift) {
    driver->Until(5, "level_up_panel");
    driver->Until(5, "collect_level_gift");
    EXPECT_EQ(driver->TextOf("level_gift"), gift);
    Press("collect_level_gift");
    driver->Wait(2);
  };
  XP_LevelUI::ShowXpAnim();
  Experience().Add_XP(65);
  driver->Open(scene::kLobby);
  driver->TapWhenReady(5, "door_rummy");
  driver->Until(5, scene::kRummy);
  driver->Open(scene::kLobby);
  driver->Until(5, scene::kLobby);
  const int back = driver->Coins();
  collect("2200");
  EXPECT_EQ(driver->Coins(), back + 2200);

  XP_LevelUI::ShowXpAnim();
  Experience().Add_XP(56);
  driver->Open(scene::kLobby);
  driver->Until(5, scene::kLobby);
  driver->Wait(1);
  Restart();
  OpenLobby();
  const int quitting = driver->Coins();
  collect("1400");
  EXPECT_EQ(driver->Coins(), quitting + 1400);

  driver->Open(scene::kLobby);
  driver->Wait(6);
  EXPECT_FALSE(driver->Shows("level_up_panel"));
  EXPECT_EQ(driver->Coins(), quitting + 1400);
  EXPECT_EQ(OnServer(backend::kCoins), quitting + 1400);
}

// The server went during the match and is not back when the lobby opens: the gift is offered all the same, and reaches
// the server once when it is back, at once or after a month in the background.
TEST_F(AccountDialogs, ALevelsGiftIsOfferedInALobbyOpenedWhileTheServerIsAway) {
  for (const double away : {0.0, 31 * 24 * 3600.0}) {
    SCOPED_TRACE(away);
    const int before = driver->Coins();
    driver->SetOnline(false);
    XP_LevelUI::ShowXpAnim();
    Experience().Add_XP(65);
    driver->Open(scene::kLobby);
    driver->Until(15, "collect_level_gift");
    const int gift = std::stoi(driver->TextOf("level_gift"));
    Press("collect_level_gift");
    driver->Wait(2);
    EXPECT_EQ(driver->Coins(), before + gift);

    driver->Pause(away);
    driver->SetOnline(true);
    driver->Open(scene::kLobby);
    ASSERT_TRUE(driver->WaitUntil(10, IsSynchronised));
    driver->Wait(6);
    EXPECT_FALSE(driver->Shows("level_up_panel"));
    EXPECT_EQ(driver->Coins(), before + gift);
    EXPECT_EQ(OnServer(backend::kCoins), before + gift);
  }
}

// Closed at the table, the app opens its first lobby before the server has logged it in: the gift is offered all the
// same, once.
TEST_F(AccountDialogs, ALevelsGiftIsOfferedByTheFirstLobbyOfTheNextStart) {
  const int before = driver->Coins();
  XP_LevelUI::ShowXpAnim();
  Experience().Add_XP(65);
  Restart();
  StartAt(scene::kLobby);
  driver->Until(15, "collect_level_gift");
  EXPECT_EQ(driver->TextOf("level_gift"), "2200");
  Press("collect_level_gift");
  driver->Wait(2);
  EXPECT_EQ(driver->Coins(), before + 2200);
  driver->Open(scene::kLobby);
  driver->Wait(6);
  EXPECT_FALSE(driver->Shows("level_up_panel"));
  EXPECT_EQ(OnServer(backend::kCoins), before + 2200);
}

// The app is killed while a gift is collected, at each moment when what it keeps on the disk changes: the first is
// before the change reaches the journal, each later one before its frame's preferences are written. Every next start
// ends with the gift paid once, on the device and on the server.
TEST_F(AccountDialogs, AKillWhileALevelsGiftIsPaidNeitherLosesNorDoublesIt) {
  namespace fs = std::filesystem;
  const fs::path data = home / "data";
  const auto contents = [&data] {
    std::string all;
    for (const auto& file : fs::recursive_directory_iterator(data)) {
      if (file.is_regular_file()) all += file.path().string() + ReadFile(file.path()).value_or("");
    }
    return all;
  };
  std::list<TempFolder> kills;
  const auto keep = [&] { fs::copy(data, kills.emplace_back().Path(), fs::copy_options::recursive); };

  const int before = driver->Coins();
  LevelUp();
  driver->Until(5, "collect_level_gift");
  keep();
  std::string last = contents();
  const Subscription onEveryFrame = GetStage().frameEnded.Subscribe([&] {
    if (std::string now = contents(); now != last) {
      last = std::move(now);
      keep();
    }
  });
  Press("collect_level_gift");
  driver->Wait(3);
  ASSERT_EQ(OnServer(backend::kCoins), before + 2200);
  ASSERT_GE(kills.size(), 3);
  // The moment of the first change before the journal has it: nothing has gone out yet.
  const TempFolder& first = *std::next(kills.begin());
  const TempFolder& beforeTheJournal = *kills.emplace(std::next(kills.begin()));
  fs::copy(first.Path(), beforeTheJournal.Path(), fs::copy_options::recursive);
  for (const fs::path& file : {fs::path("unanswered_changes"), fs::path("server")}) {
    fs::remove_all(beforeTheJournal / file);
    if (fs::exists(kills.front() / file)) {
      fs::copy(kills.front() / file, beforeTheJournal / file, fs::copy_options::recursive);
    }
  }

  int kill = 0;
  for (const TempFolder& left : kills) {
    SCOPED_TRACE(kill++);
    driver.reset();
    fs::remove_all(data);
    fs::copy(left.Path(), data, fs::copy_options::recursive);
    Restart();
    OpenLobby();
    if (driver->WaitUntil(10, [this] { return driver->CanTap("collect_level_gift"); })) Press("collect_level_gift");
    driver->Wait(3);
    EXPECT_EQ(OnServer(backend::kCoins), before + 2200);
    EXPECT_EQ(driver->Coins(), before + 2200);
    EXPECT_FALSE(Prefs().HasKey(LevelUpPanel::kOwedKey));
  }
}

TEST_F(AccountDialogs, SigningInFromTheLobbyShowsTheAccountWithItsBonusAndItsOwnLevel) {
  LevelUp();
  EXPECT_EQ(driver->TextOf("new_level"), "1");
  Press("collect_level_gift");
  driver->Wait(2);
  EXPECT_EQ(driver->TextOf("level"), "Level 3");

  Press("sign_in");
  Press("login");
  FillInSignIn("Rina", "secret-1");
  driver->Wait(2);
  EXPECT_EQ(driver->Coins(), 7000);
  EXPECT_EQ(driver->TextOf("level"), "Level 1");
  EXPECT_EQ(LobbyUIManager::Instance()->view.playerName.Text(), "Rina");
  EXPECT_FALSE(driver->Shows("sign_in"));
  EXPECT_FALSE(driver->Shows("profile_sync"));
}

}  // namespace
}  // namespace orlimar

/*
 * Follows a player's account through the lobby: coins, experience, looks, name and friends, each
 * compared between the screen and the server. Most journeys open the lobby, act by taps or through
 * the account singletons, then read the server's copy with OnServer or Ask. Many also cut the link
 * or restart the app, to show that a change arrives once and lasts. Friends are played by
 * OtherPlayer, which speaks to the same server from the outside.
 */
#include "account/coins/coin_system.hpp"
#include "account/invitations/invitation.hpp"
#include "account/profile/faces.hpp"
#include "account/profile/player_profile.hpp"
#include "account/xp/xp_system.hpp"
#include "lobby/hub/backend_hub.hpp"
#include "support/synced_lobby.hpp"

namespace orlimar {
namespace {

using testing::ElementsAre;
using LobbyJourney = SyncedLobbyTest;

TEST_F(LobbyJourney, ANewPlayerIsLoggedInAndSynchronisedSoonAfterTheLobbyOpens) {
  Start();
  driver->Open(scene::kLobby);
  driver->Until(15, scene::kLobby);
  ASSERT_TRUE(driver->WaitUntil(2, IsSynchronised));
  EXPECT_EQ(driver->Coins(), OnServer(backend::kCoins));

  Press("login_later");
  Press("profile");
  EXPECT_EQ(driver->TextOf("player_id"), "ID : " + Use<BackendClient>().PlayerId());
  EXPECT_THAT(driver->TextOf("profile_name"), testing::StartsWith("Guest"));
  EXPECT_EQ(driver->TextOf("profile_level"), "1");
  EXPECT_EQ(driver->TextOf("win_rate"), "Win Rate : 0.00%");
}

// A guest who has never chosen a picture keeps the one it started with once the server has been read, in the lobby and
// in what its tables tell the others.
TEST_F(LobbyJourney, AGuestWhoHasChosenNoPictureKeepsTheOneItStartedWith) {
  Start();
  // Starting offline shows the picture the guest has before the server has been read; the link
  // comes back only after it is noted.
  driver->SetOnline(false);
  driver->Open(scene::kLobby);
  driver->Until(15, scene::kLobby);
  const std::string first = ArtIn("profile", "picture");
  const std::string told = Session().PictureText();
  EXPECT_EQ(first, "avatars/" + told);
  driver->SetOnline(true);
  ASSERT_TRUE(driver->WaitUntil(15, IsSynchronised));
  // Leaves time for a late change of picture to show after the synchronisation.
  driver->Wait(2);
  EXPECT_EQ(ArtIn("profile", "picture"), first);
  EXPECT_EQ(Session().PictureText(), told);
}

// Players who have chosen no picture, or whose profile names none that can be shown, all have the face that a new
// player sees of themselves in the lobby: in the friends panel, on the leaderboard, on its podium and in their
// invitations.
TEST_F(LobbyJourney, APlayerWithoutAPictureHasOneFaceInEveryListAndInvitation) {
  OpenLobby();
  const std::string face = ArtIn("profile", "picture");
  // The shared face must not be the default avatar, or the comparisons below could pass with a
  // picture that was merely never set.
  ASSERT_NE(face, kDefaultAvatar);
  const std::map<std::string, std::optional<std::string>> codes = {{"Rumi", std::nullopt},
                                                                   {"Tara", "0|0|@players.invalid"},
                                                                   {"Omar", "x|y|@players.invalid"},
                                                                   {"Lima", "7|60|@players.invalid"}};
  std::map<std::string, std::string> expected = {{Session().PlayerName(), face}};
  std::vector<std::unique_ptr<OtherPlayer>> others;
  for (const auto& [name, code] : codes) {
    others.push_back(std::make_unique<OtherPlayer>(*driver, name, code));
    // The four others have 100 against the player's 10, so the three podium places go to them and
    // show faces of players without a picture.
    others.back()->Ask(backend::UpdateStatistic{backend::kMonthlyWinnings, 100});
    others.back()->Ask(backend::AddFriend{Session().MyPlayfabID});
    PlayfabPlayerProfile::Instance()->AddFriend(others.back()->Id());
    expected[name] = face;
  }
  Session().AddedFriendAsAGuest();
  Ask(backend::UpdateStatistic{backend::kMonthlyWinnings, 10});
  driver->Wait(1);

  Press("friends");
  // The friends panel does not list the player, but the leaderboard does, so the player's entry is
  // taken out here and put back below.
  expected.erase(Session().PlayerName());
  EXPECT_EQ(FacesIn("friend_row", "friend_name"), expected);
  Press("close");

  Press("ranking");
  expected[Session().PlayerName()] = face;
  EXPECT_EQ(FacesIn("rank_row", "name"), expected);
  for (const char* podium : {"podium_picture_1", "podium_picture_2", "podium_picture_3"}) {
    EXPECT_EQ(ArtIn("standings", podium), face) << podium;
  }
  Press("close");

  // Each invitation is ignored before the next is sent, so the panel read is that of the current
  // sender.
  for (const auto& other : others) {
    other->Ask(backend::InvitationRequest{.groupId = other->Id(),
                                          .friendId = Session().MyPlayfabID,
                                          .requestTime = backend::FormatTime(other->Ask(backend::GetServerTime{})),
                                          .coinAmount = 500,
                                          .createGroup = "1",
                                          .roomNumber = "4321"});
    driver->Until(3, "500 TABLE");
    driver->Wait(0.5);
    EXPECT_EQ(ArtIn("invitation", "sender_avatar"), face) << driver->TextOf("sender");
    Press("ignore_invitation");
  }
}

TEST_F(LobbyJourney, WhatWasWonOfflineReachesTheServerOnce) {
  OpenLobby();
  const int before = driver->Coins();
  driver->SetOnline(false);
  driver->Wait(1);
  CoinSystem::Instance()->AddCoins(700, true);
  XP_System::Instance()->Add_XP(15);
  // The first return of the link delivers what is owed. The second must deliver nothing: coins
  // sent again would make it 1400 instead of 700, and experience 30 instead of 15.
  for (const bool online : {true, false, true}) {
    driver->SetOnline(online);
    driver->Wait(6);
  }
  Restart();
  OpenLobby();
  EXPECT_EQ(OnServer(backend::kCoins), before + 700);
  EXPECT_EQ(driver->Coins(), before + 700);
  EXPECT_EQ(OnServer(backend::kExperience), 15);
}

// Whether the link comes back before the player is in the lobby again, or while they are there. Experience owed goes
// to the server as soon as the link is back, and once: a gain made as it comes back is sent by itself, and the next
// lobby's replay finds nothing left to send.
class WonWhileTheLinkIsDown : public LobbyJourney, public testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(LinkBack, WonWhileTheLinkIsDown, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "InTheLobby" : "AtTheTable"; });

TEST_P(WonWhileTheLinkIsDown, ReachesTheServerOnceItIsBack) {
  const bool backInTheLobby = GetParam();
  // 15 points owed from the time offline and 3 gained as the link returns make 18. Sending the
  // owed ones twice would give 33. The check comes before any further change of scene, so it does
  // not depend on a lobby opened later.
  const auto linkBack = [this] {
    SetOnline(true);
    Experience().Add_XP(3);
    driver->Wait(2);
    EXPECT_EQ(OnServer(backend::kExperience), 18);
  };
  OpenLobby();
  const int before = driver->Coins();
  // An empty scene stands in for a table, so that the player is out of the lobby when the link
  // goes down.
  GetStage().scenes.Register(kScratchScene, [](Node&) {});
  driver->Open(kScratchScene);
  driver->Wait(3);
  SetOnline(false);
  Wallet().AddCoins(700, true);
  Experience().Add_XP(15);
  // For false the link returns in the empty scene; for true the lobby is first opened offline and
  // the link returns there.
  if (!backInTheLobby) linkBack();
  driver->Wait(2);

  driver->Open(scene::kLobby);
  driver->Until(5, scene::kLobby);
  driver->Wait(5);
  if (backInTheLobby) {
    linkBack();
    driver->Wait(3);
  }
  EXPECT_EQ(OnServer(backend::kExperience), 18);
  EXPECT_EQ(driver->Xp(), 18);
  EXPECT_EQ(OnServer(backend::kCoins), before + 700);
  EXPECT_EQ(driver->Coins(), before + 700);

  // A new start replays whatever is still noted as owed, so 18 must stay 18.
  Restart();
  OpenLobby();
  driver->Wait(3);
  EXPECT_EQ(OnServer(backend::kExperience), 18);
  EXPECT_EQ(driver->Xp(), 18);
}

TEST_F(LobbyJourney, BuysAnAvatarAndAFrameAndStillHasThemNextTime) {
  OpenLobby();
  // The avatar takes 500 and leaves 1000. That is too little for frame 2 and exactly enough for
  // frame 1, which brings the wallet to 0.
  driver->SetCoins(1500);
  Press("shop");
  Press("avatar_13");
  EXPECT_EQ(driver->TextOf("preview_price"), "AVATAR'S PRICE : 500");
  Press("Buy AVATAR");
  Press("frames_tab");
  Press("frame_2");
  driver->Tap("Buy FRAME");
  driver->Until(1, "not enough coin");
  Press("frame_1");
  Press("Buy FRAME");
  EXPECT_EQ(driver->TextOf("buy"), "Equiped");
  EXPECT_EQ(driver->Coins(), 0);
  EXPECT_EQ(OnServer(backend::kCoins), 0);
  EXPECT_EQ(Ask(backend::GetUserData{{"FrameIndex"}}).at("FrameIndex"), "1");

  Restart();
  // Without the local keys, the avatar and the frame can only come back from the server.
  Prefs().DeleteKey(PlayfabConstants::FrameIndexKey);
  Prefs().DeleteKey(PlayfabConstants::PlayerAvatarIndexKey);
  OpenLobby();
  EXPECT_EQ(ArtIn("profile", "picture"), "avatars/13");
  EXPECT_EQ(ArtIn("profile", "frame"), "frames/1");
  Press("shop");
  // Looking at another avatar first makes the preview of 13 be chosen anew, and it must now read
  // as owned without being bought again.
  Press("avatar_2");
  Press("avatar_13");
  EXPECT_EQ(driver->TextOf("preview_price"), "AVATAR OWNED");
  EXPECT_EQ(Session().PlayerAvatarIndex(), 13);
}

TEST_F(LobbyJourney, AGuestLeftByACancelledSignInShowsNothingOfTheAccountWhoseTokenWasRefused) {
  OpenLobby();
  Press("sign_in");
  Press("login");
  FillInSignIn("Rina", "secret-1");
  driver->Wait(2);
  // The account gets an avatar and a frame unlike those expected of the guest below, so anything
  // left over from it would show.
  PlayFabScript::Instance()->SelectAvatarButton(13);
  PlayFabScript::Instance()->SelectFrame(1);
  driver->Wait(1);
  ASSERT_EQ(ArtIn("profile", "frame"), "frames/1");
  // A refused token makes the next start ask for a sign-in, which the test then cancels.
  Session().SetFacebookToken("expired");

  Restart();
  Prefs().SetInt("currentSelectedLanguageNo", 0);
  StartAt(scene::kLobby);
  driver->Until(5, "sign_in_dialog");
  driver->Tap("sign_in_cancel");
  ASSERT_TRUE(driver->WaitUntil(5, IsSynchronised));
  driver->Wait(2);
  EXPECT_TRUE(Session().IsGuest());
  // The guest's number has four digits and does not begin with 0.
  EXPECT_THAT(Session().PlayerName(), testing::MatchesRegex("Guest[1-9][0-9]{3}"));
  EXPECT_EQ(LobbyUIManager::Instance()->view.playerName.Text(), Session().PlayerName());
  EXPECT_EQ(ArtIn("profile", "picture"), "avatars/6");
  EXPECT_EQ(ArtIn("profile", "frame"), "frames/0");
  EXPECT_EQ(Session().FrameIndex(), 0);
}

TEST_F(LobbyJourney, AGuestTakesANameAtTheDoorAndChangesItInTheProfile) {
  OpenLobby();
  Press("door_hazari");
  driver->Type("m");
  EXPECT_EQ(driver->TextOf("name_input"), "m");
  // The second name shows that the word is refused in any letter case and also in the middle of a
  // name.
  for (const auto& [typed, refusal] : {std::pair{"", "Need to insert name."}, {"a gUest", "can't contain guest"}}) {
    Retype("name_input", typed);
    driver->Tap("name_enter");
    driver->Until(1, refusal);
  }
  Retype("name_input", "mira");
  Press("name_enter");
  EXPECT_FALSE(driver->Shows("name_panel"));
  // A name given at the door is stored in capitals, while one given in the profile keeps its
  // letter case.
  EXPECT_EQ(Ask(backend::GetProfile{}).displayName, "MIRA");

  Press("profile");
  Retype("name_input", "Mira কখগঘঙচছজঝঞ");
  Press("name_done");
  EXPECT_EQ(Ask(backend::GetProfile{}).displayName, "Mira কখগঘঙচছজঝঞ");
  // The server keeps all 15 characters and the lobby shows the first 12: "Mira", the space and
  // seven Bangla letters. The cut counts characters, since each of these letters takes three
  // bytes.
  EXPECT_EQ(LobbyUIManager::Instance()->view.playerName.Text(), "Mira কখগঘঙচছ");
  Press("close");
  Press("door_hazari");
  EXPECT_TRUE(driver->CanTap("table_250"));
}

// The player, and Rumi on another device, have added each other.
class TwoFriends : public SyncedLobbyTest {
 protected:
  // The lobby comes first, because both the requests and Rumi need the running app. On return the
  // friends panel is open and shows Rumi's row, which the tests rely on.
  void SetUp() override {
    OpenLobby();
    Ask(backend::SetDisplayName{"Mira"});
    rumi.emplace(*driver, "Rumi");
    rumi->Ask(backend::SendLeaderboard{12'345});
    rumi->Ask(backend::AddFriend{Session().MyPlayfabID});
    Session().AddedFriendAsAGuest();
    PlayfabPlayerProfile::Instance()->AddFriend(rumi->Id());
    Press("friends");
    driver->Until(6, "Rumi");
  }
  // Rumi was built on the driver, so it goes before the base class tears down; the restart below
  // follows the same order.
  void TearDown() override {
    rumi.reset();
    SyncedLobbyTest::TearDown();
  }

  std::optional<OtherPlayer> rumi;
};

TEST_F(TwoFriends, SeeWhereEachOtherIsAndANewFriendJoinsTheList) {
  EXPECT_EQ(driver->TextOf("friend_status"), "Offline");
  EXPECT_EQ(driver->TextOf("challenge"), "Invite");
  // The 12,345 from SetUp, cut to one decimal.
  EXPECT_EQ(driver->TextOf("friend_coins"), "12.3K");

  rumi->Report(StatusType::MATCH_MAKING, {Session().MyPlayfabID});
  EXPECT_EQ(driver->TextOf("friend_status"), "In Matchmaking");
  EXPECT_FALSE(driver->Shows("challenge"));
  EXPECT_NE(rumi->seen[Session().MyPlayfabID], StatusType::OFFLINE);

  OtherPlayer tara(*driver, "Tara");
  PlayfabPlayerProfile::Instance()->AddFriend(tara.Id());
  driver->Until(1, "Tara");
  EXPECT_THAT(TextsOf("friend_name"), ElementsAre("Rumi", "Tara"));

  Press("close");
  // The panel is closed while both statuses change. When it opens again, Tara in the lobby stands
  // ahead of Rumi, who is offline.
  rumi->Report(StatusType::OFFLINE, {Session().MyPlayfabID});
  tara.Report(StatusType::LOBBY);
  Press("friends");
  EXPECT_THAT(TextsOf("friend_name"), ElementsAre("Tara", "Rumi"));
  EXPECT_THAT(TextsOf("friend_status"), ElementsAre("In Lobby", "Offline"));
  EXPECT_EQ(rumi->seen[Session().MyPlayfabID], StatusType::LOBBY);
}

TEST_F(TwoFriends, SeeThePlayerInTheLobbyAfterTheLinkComesBackAndAfterTheAppStartsAgain) {
  const std::string me = Session().MyPlayfabID;
  // Rumi reports only after the wait, when the player's presence has had time to open, and then
  // gives the status received for the player.
  const auto seenByRumi = [&] {
    driver->Wait(6);  // the session tries to open presence every 5 s
    rumi->Report(StatusType::LOBBY, {me});
    return rumi->seen[me];
  };
  EXPECT_EQ(seenByRumi(), StatusType::LOBBY);
  SetOnline(false);
  SetOnline(true);
  EXPECT_EQ(seenByRumi(), StatusType::LOBBY);

  // A guest's friends are known only from the server, and the lobby has said where the guest is before they are.
  rumi.reset();
  Restart();
  OpenLobby();
  // The first Rumi went with the old run, so a new one is built on the driver as it is after the
  // restart.
  rumi.emplace(*driver, "Rumi");
  EXPECT_EQ(seenByRumi(), StatusType::LOBBY);
}

TEST_F(TwoFriends, AChallengeReachesTheFriend) {
  // For an offline friend the button reads "Invite", so Rumi has to be in the lobby before
  // "Challenge" can be pressed.
  rumi->Report(StatusType::LOBBY);
  Press("Challenge");
  EXPECT_FALSE(driver->Shows("friends_panel"));
  // Backs out of the first challenge without sending it; the friend can still be challenged from
  // the list afterwards.
  Press("close");
  Press("friends");
  Press("Challenge");
  driver->Tap("send_challenge");
  ASSERT_TRUE(driver->WaitUntil(3, [&] { return !rumi->pushes.empty(); }));
  // Throws if the push cannot be read as an invitation, which fails the test.
  const Invitation invitation = ReadInvitation(rumi->pushes.back()).value();
  EXPECT_EQ(invitation.senderId, Session().MyPlayfabID);
  EXPECT_EQ(invitation.table.cost, 250);
}

TEST_F(TwoFriends, TheFriendsChallengeComesUpInTheLobby) {
  // The request carries the server's time as Rumi asks for it, and its amount of 500 is what the
  // lobby shows as the table.
  rumi->Ask(backend::InvitationRequest{.groupId = rumi->Id(),
                                       .friendId = Session().MyPlayfabID,
                                       .requestTime = backend::FormatTime(rumi->Ask(backend::GetServerTime{})),
                                       .coinAmount = 500,
                                       .createGroup = "1",
                                       .roomNumber = "4321"});
  driver->Until(3, "500 TABLE");
}

}  // namespace
}  // namespace orlimar

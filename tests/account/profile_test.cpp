#include "account/account_fixture.hpp"
#include "account/legacy/controller.hpp"
#include "account/profile/country_flags.hpp"
#include "base/text.hpp"

namespace orlimar {
namespace {

using Profiles = AccountTest;

TEST(AvatarCode, EachReaderTakesItsOwnNumberAndABadCodeGivesTheFirst) {
  const struct {
    const char* code;
    int current, old, ofFriend;
  } cases[] = {{"4|31|@players.invalid", 31, 4, 31},
               {"12|100|@players.invalid", 12, 12, 1},
               {"0|0|@players.invalid", 0, 0, 0},
               {"someone@example.invalid", 1, 1, 1},
               {"|||||||@", 1, 1, 1}};
  for (const auto& [code, current, old, ofFriend] : cases) {
    const backend::Profile profile{.contactEmails = {code}};
    EXPECT_EQ(AvatarNumberOf(profile), current) << code;
    EXPECT_EQ(OldAvatarNumberOf(profile), old) << code;
    EXPECT_EQ(FriendAvatarNumberOf(profile), ofFriend) << code;
  }
  EXPECT_EQ(AvatarNumberOf({}), std::nullopt);
  EXPECT_EQ(FlagSlotOf(CountryOf({})), 0);
}

TEST_F(Profiles, ANameIsCutByCharactersAndStoredOnlyOnceAccepted) {
  StartLoggedIn();
  std::string name;
  for (int i = 0; i < 30; ++i) name += "ক";
  Profile().SetPlayerName(name);
  EXPECT_FALSE(Prefs().HasKey(PlayfabConstants::PlayerNameKey));
  Settle();
  EXPECT_EQ(Session().PlayerName(), name.substr(0, 24 * 3));

  SetOnline(false);
  Profile().SetPlayerName("OFFLINE");
  SetOnline(true);
  EXPECT_EQ(Ask(Client(), backend::GetProfile{}).displayName, name.substr(0, 24 * 3));
}

TEST_F(Profiles, TheAvatarCodeAndTheCountersReachTheServer) {
  StartLoggedIn();
  for (const auto& [chosen, code] : {std::pair{40, "6|40|"}, {7, "7|7|"}, {30, "7|30|"}}) {
    Profile().SetPlayerProfilePicIndexAndLogInActivity(chosen);
    EXPECT_EQ(Ask(Client(), backend::GetProfile{}).contactEmails.at(0), std::string(code) + "@players.invalid");
  }
  Profile().SetPlayerGameCount(true);
  Profile().SetPlayerGameCount(false);
  Profile().SetPlayerHandCount(4);
  EXPECT_EQ(OnServer(backend::kMatchesPlayed), 2);
  EXPECT_EQ(OnServer(backend::kMatchesWon), 1);
  EXPECT_EQ(OnServer(backend::kHands), 1);
}

TEST_F(Profiles, EveryNumberHasAPicture) {
  StartScratch();
  const HazariPlayersCountryFlag& pictures = *HazariPlayersCountryFlag::Instance();
  for (const auto* addresses : {&pictures.AvatarUrls, &pictures.FramesUrl}) {
    for (const std::string& address : *addresses) EXPECT_TRUE(Use<Pictures>().Find(address)) << address;
  }
  for (const Sprite& flag : pictures.CountryFlags) EXPECT_TRUE(ArtExists(flag.art)) << flag.art;
  for (const int stray : {std::numeric_limits<int>::min(), 0, 999}) {
    EXPECT_EQ(pictures.GetAvatarUrl(stray), pictures.AvatarUrls[HazariPlayersCountryFlag::kStartingAvatar - 1]);
    EXPECT_EQ(pictures.GetFrameUrl(stray), pictures.FramesUrl[0]);
  }
}

TEST_F(Profiles, APictureSurvivesBeingKeptAsText) {
  StartScratch();
  const Bitmap picture{2, 1, {255, 0, 0, 255, 10, 20, 30, 128}};
  PlayfabController::Instance()->TextureToString(picture);
  const Sprite sprite = PlayfabController::StringToTexture(PlayfabController::Instance()->playerProfilePic);
  ASSERT_TRUE(sprite.bitmap);
  EXPECT_EQ(sprite.bitmap->pixels, picture.pixels);
  EXPECT_FALSE(PlayfabController::StringToTexture("no picture"));
}

}  // namespace
}  // namespace orlimar

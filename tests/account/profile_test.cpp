/*
 * Tests how a player's name, avatar code, counters and pictures are read, limited and stored. The
 * avatar table runs on plain profiles without the app; the other tests start it, and those that
 * change a profile mostly ask the server what arrived.
 */
#include "account/account_fixture.hpp"
#include "account/legacy/controller.hpp"
#include "account/profile/country_flags.hpp"
#include "base/text.hpp"

namespace orlimar {
namespace {

using Profiles = AccountTest;

// Every screen reads a profile by these two, so a person has one face everywhere: the current number while it names a
// stock avatar, the address for 0, and the starting avatar for whatever names neither.
TEST(AvatarCode, GivesEachProfileOnePictureTextAndTheStartingAvatarWhereNoneCanBeRead) {
  const std::string address = "https://pictures.invalid/me.png";
  const struct {
    // No code means a profile without a contact email; no current number means that none could be
    // read.
    std::optional<std::string> code;
    std::optional<int> current;
    std::string withoutAddress, withAddress;
  } cases[] = {{"4|31|@players.invalid", 31, "31", "31"}, {"12|100|@players.invalid", 12, "12", "12"},
               {"7|60|@players.invalid", 60, "6", "6"},   {"0|0|@players.invalid", 0, "6", address},
               {"someone@example.invalid", 6, "6", "6"},  {"|||||||@", 6, "6", "6"},
               {"", std::nullopt, "6", address},          {std::nullopt, std::nullopt, "6", address}};
  // Each profile is read before and after it gets an address. For 7|60 the number 60 names no
  // stock avatar, so the text is 6 both times; for 0|0 it changes from 6 to the address.
  for (const auto& [code, current, withoutAddress, withAddress] : cases) {
    backend::Profile profile;
    if (code) profile.contactEmails = {*code};
    EXPECT_EQ(AvatarNumberOf(profile), current) << code.value_or("none");
    EXPECT_EQ(PictureTextOf(profile), withoutAddress) << code.value_or("none");
    profile.avatarUrl = address;
    EXPECT_EQ(PictureTextOf(profile), withAddress) << code.value_or("none");
  }
  EXPECT_EQ(FlagSlotOf(CountryOf({})), 0);
}

TEST_F(Profiles, ANameIsCutByCharactersAndStoredOnlyOnceAccepted) {
  StartLoggedIn();
  std::string name;
  // This letter takes three bytes in UTF-8. Thirty of them are 90 bytes, cut to 24 letters or 72
  // bytes; a cut at 24 bytes would leave only eight letters.
  for (int i = 0; i < 30; ++i) name += "ক";
  Profile().SetPlayerName(name);
  // The server has not answered yet, so nothing may be stored.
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
  // The order matters because a code builds on the one before: 40 changes only the second number,
  // 7 changes both, and 30 then keeps the 7 in front.
  for (const auto& [chosen, code] : {std::pair{40, "6|40|"}, {7, "7|7|"}, {30, "7|30|"}}) {
    Profile().SetPlayerProfilePicIndexAndLogInActivity(chosen);
    EXPECT_EQ(Ask(Client(), backend::GetProfile{}).contactEmails.at(0), std::string(code) + "@players.invalid");
  }
  Profile().SetPlayerGameCount(true);
  Profile().SetPlayerGameCount(false);
  // The hand counter goes up by one here, whatever the 4 says.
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
  // Numbers count from 1, so number n is at index n - 1. The smallest int is included because
  // subtracting 1 from it before the range check would overflow.
  for (const int stray : {std::numeric_limits<int>::min(), 0, 999}) {
    EXPECT_EQ(pictures.GetAvatarUrl(stray), pictures.AvatarUrls[HazariPlayersCountryFlag::kStartingAvatar - 1]);
    EXPECT_EQ(pictures.GetFrameUrl(stray), pictures.FramesUrl[0]);
  }
}

TEST_F(Profiles, APictureSurvivesBeingKeptAsText) {
  StartScratch();
  // Two pixels of four bytes; the half-transparent one would show a loss in colour or alpha.
  const Bitmap picture{2, 1, {255, 0, 0, 255, 10, 20, 30, 128}};
  PlayfabController::Instance()->TextureToString(picture);
  const Sprite sprite = PlayfabController::StringToTexture(PlayfabController::Instance()->playerProfilePic);
  ASSERT_TRUE(sprite.bitmap);
  EXPECT_EQ(sprite.bitmap->pixels, picture.pixels);
  EXPECT_FALSE(PlayfabController::StringToTexture("no picture"));
}

}  // namespace
}  // namespace orlimar

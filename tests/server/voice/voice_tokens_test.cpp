/*
 * Issues voice tokens on a manual clock and checks when Redeem accepts one: for the grant it was
 * issued for, once, before it is 90 seconds old, and not after a restart.
 */
#include <gtest/gtest.h>

#include "base/crypto.hpp"
#include "base/files.hpp"
#include "support/room_server.hpp"
#include "support/temp_folder.hpp"

namespace orlimar {
namespace {

const VoiceGrant kJoin = VoiceGrant::Join({}, "ann", "ROOM");

TEST(VoiceTokens, AdmitOnceAndOnlyToWhatTheyName) {
  ManualClock clock;
  RoomServer server(clock);
  VoiceTokens& tokens = server.services.tokens;
  const std::string token = tokens.Issue(kJoin, "ROOM").value();
  // Issued at the same moment and never redeemed, so its refusal at the end is due to age alone.
  const std::string spare = tokens.Issue(kJoin, "ROOM").value();

  const std::size_t dot = token.find('.');
  std::string claims = FromBase64(token.substr(0, dot)).value();
  ASSERT_NE(claims.find(R"("from":"sip:.orlimar.ann.@voice.orlimar.invalid")"), claims.npos);
  claims.replace(claims.find("ROOM"), 4, "NEXT");
  // The claims before the dot now say NEXT, but the part after it was made for ROOM and no longer
  // fits.
  EXPECT_FALSE(tokens.Redeem(ToBase64(claims) + token.substr(dot), VoiceGrant::Join({}, "ann", "NEXT")));
  EXPECT_FALSE(tokens.Redeem("", kJoin));
  for (const VoiceGrant& other :
       {VoiceGrant::Login({}, "ann"), VoiceGrant::Join({}, "bob", "ROOM"), VoiceGrant::Join({}, "ann", "NEXT")}) {
    // A refusal does not use the token up, as it is still redeemed below.
    EXPECT_FALSE(tokens.Redeem(token, other));
  }

  clock.Advance(89);
  EXPECT_TRUE(tokens.Redeem(token, kJoin));
  EXPECT_FALSE(tokens.Redeem(token, kJoin));
  clock.Advance(1);
  EXPECT_FALSE(tokens.Redeem(spare, kJoin));
}

TEST(VoiceTokens, KeepTheirKeyPrivateAndDoNotComeBackToLifeAfterARestart) {
  const TempFolder folder;
  const std::filesystem::path keyFile = folder.Path() / "voice.key";
  ManualClock clock;
  // This server lives for one statement only, so it is gone before the restart, while its key file
  // stays in the folder.
  const std::string old = RoomServer(clock, 1, "{}", folder.Path()).services.tokens.Issue(kJoin, "ROOM").value();
  const std::string key = ReadFile(keyFile).value();
  using std::filesystem::perms;
  EXPECT_EQ(std::filesystem::status(keyFile).permissions(), perms::owner_read | perms::owner_write);

  clock.Advance(1);
  RoomServer restarted(clock, 1, "{}", folder.Path());
  ASSERT_TRUE(restarted.services.tokens.Issue(kJoin, "ROOM"));
  EXPECT_EQ(ReadFile(keyFile), key);
  // The key is the same and the token one second old, so it is the restart that ends it.
  EXPECT_FALSE(restarted.services.tokens.Redeem(old, kJoin));
}

}  // namespace
}  // namespace orlimar

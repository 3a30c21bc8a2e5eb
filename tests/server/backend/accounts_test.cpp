/*
 * Tests accounts from the outside: clients send calls to a real server whose clock the test moves
 * by hand. Connect gives a client without a session, while Player gives one that is logged in for
 * the named device. Do expects a call to succeed and ErrorOf returns its error. The tests cover
 * logging in by device and by social sign-in, linking the two, password checks, what reaches the
 * disk, and who may read or write profile and user data.
 */
#include "base/files.hpp"
#include "base/text.hpp"
#include "support/stepped_server.hpp"

namespace orlimar {
namespace {

using namespace backend;
using enum ErrorCode;
using testing::ElementsAre;
using testing::IsEmpty;
using AccountsTest = SteppedServerTest;

TEST_F(AccountsTest, ADeviceKeepsItsAccountAndASessionOutlivesARestart) {
  // The false forbids making an account, so an unknown device is refused. This has to run before
  // the login that creates it.
  EXPECT_EQ(Connect().ErrorOf(LoginWithCustomId{"phone", false}), kAccountNotFound);
  EXPECT_EQ(Connect().ErrorOf(LoginWithCustomId{""}), kInvalidParams);
  const Session first = Connect().LogIn(LoginWithCustomId{"phone"});
  EXPECT_TRUE(first.newlyCreated);
  EXPECT_NE(Player("tablet").id, first.playerId);

  const UnixTime created = ToUnixTime(clock.Now());
  clock.Advance(100);
  // From here on the server knows only what it had stored.
  Restart();
  const Session second = Connect().LogIn(LoginWithCustomId{"phone", false});
  EXPECT_EQ(second.playerId, first.playerId);
  EXPECT_FALSE(second.newlyCreated);

  WireClient& client = Connect();
  // The old ticket goes on a new connection without another login, so the session itself must have
  // been kept.
  client.ticket = first.ticket;
  EXPECT_EQ(client.Do(GetAccountInfo()).created, created);
  // The second login moved this time by 100 seconds but left the creation time alone.
  EXPECT_EQ(client.Do(GetProfile()).lastLogin, created + 100);
  EXPECT_EQ(client.Do(GetServerTime()), created + 100);
}

TEST_F(AccountsTest, OnlyLoginsAndTheConfigurationWorkWithoutASession) {
  const auto expectRefused = [](WireClient& client, const auto&... calls) {
    EXPECT_THAT(std::vector{client.ErrorOf(calls)...}, testing::Each(kNotAuthenticated));
  };
  WireClient& stranger = Connect();
  // No ticket, an account's public id, and text that would change a query if it were pasted into
  // one.
  for (const std::string& ticket : {std::string(), Player("phone").id, std::string("' OR 1=1 --")}) {
    stranger.ticket = ticket;
    expectRefused(stranger, GetInventory(), GetProfile(), GetServerTime(), GetLeaderboard{kTotalCoins},
                  AddCurrency{kCoins, 1}, AddOfflineCoinInServer{"a"}, ResetInvitation());
    EXPECT_EQ(stranger.ErrorOf(GetRemoteConfig()), std::nullopt);
  }
}

TEST_F(AccountsTest, TwoSocialLoginsAtOnceShareOneAccount) {
  const std::string token = SignInToken("Rumi");
  EXPECT_EQ(Connect().ErrorOf(LoginWithSocialToken{token, false}), kAccountNotFound);
  EXPECT_EQ(Connect().ErrorOf(LoginWithSocialToken{"made up"}), ErrorCode{1013});

  const std::array both = {&Connect(), &Connect()};
  // Both calls are sent before either answer is read, so the second can arrive while the account
  // is still being made.
  for (WireClient* client : both) client->Post(LoginWithSocialToken{token});
  for (WireClient* client : both) client->ticket = wire::FromValue<Session>(client->Await().result).value().ticket;
  EXPECT_EQ(both[0]->Do(GetProfile()).playerId, both[1]->Do(GetProfile()).playerId);
}

TEST_F(AccountsTest, ALinkedSignInLeadsToTheGuestsAccountAndUnlinkingFreesTheDevice) {
  WireClient& guest = Player("phone");
  const std::string token = SignInToken("Rumi");
  EXPECT_EQ(guest.ErrorOf(LinkSocialAccount{"made up"}), kInvalidSocialToken);
  guest.Do(LinkSocialAccount{token});
  // The rule holds both ways: an account takes one sign-in, and a sign-in belongs to one account.
  EXPECT_EQ(guest.ErrorOf(LinkSocialAccount{SignInToken("Other")}), kAlreadyLinked);
  EXPECT_EQ(Player("tablet").ErrorOf(LinkSocialAccount{token}), kAlreadyLinked);

  guest.Do(UnlinkCustomId());
  EXPECT_EQ(guest.ErrorOf(UnlinkCustomId()), kNotLinked);
  // The device is free again, so it gets a new account, while the sign-in still leads to the old
  // one.
  EXPECT_NE(Player("phone").id, guest.id);
  EXPECT_EQ(Connect().LogIn(LoginWithSocialToken{token}).playerId, guest.id);
}

TEST_F(AccountsTest, ASignInChecksItsPasswordAndSlowsDownGuessing) {
  const auto attempt = [&](const char* name, const char* password) {
    return Connect(kSignInPath).ErrorOf(SignIn{name, password});
  };
  EXPECT_EQ(attempt("  ", "open sesame"), kInvalidName);
  EXPECT_EQ(attempt("Rumi", "short"), kInvalidParams);
  const SignInProfile profile = Connect(kSignInPath).Do(GetSignInProfile{SignInToken("Rumi")});
  EXPECT_EQ(profile.name, "Rumi");
  EXPECT_EQ(Connect(kSignInPath).ErrorOf(GetSignInProfile{"made up"}), kInvalidSocialToken);

  // Case and outer spaces are ignored, so these five wrong guesses count against one name. The
  // sixth attempt is then refused even with the right password, until some time has passed.
  for (const char* name : {"Rumi", "rumi", "RUMI", " Rumi", "Rumi "})
    EXPECT_EQ(attempt(name, "a guess"), kWrongPassword);
  EXPECT_EQ(attempt("Rumi", "open sesame"), kTooManyAttempts);
  clock.Advance(3);
  EXPECT_EQ(Connect(kSignInPath).Do(GetSignInProfile{SignInToken("rumi")}).id, profile.id);
}

TEST_F(AccountsTest, NoSecretIsStoredAsItIs) {
  WireClient& player = Player("device-secret");
  player.Do(RegisterPush{"push-secret"});
  const std::string token = SignInToken("Rumi", "password-secret");
  player.Do(LinkSocialAccount{token});

  std::string stored;
  // Reads the raw bytes of every file in the data folder, whatever table or log they belong to.
  for (const auto& file : std::filesystem::directory_iterator(data.Path())) stored += ReadFile(file).value();
  // Shows that stored text can be found this way; without it the checks below could pass on
  // unreadable data.
  EXPECT_TRUE(Contains(stored, player.id));
  // The device id, the push token and the password share the ending "-secret", so one search
  // covers the three.
  for (const std::string& secret : {player.ticket, token, std::string("-secret")}) {
    EXPECT_FALSE(Contains(stored, secret)) << secret;
  }
}

TEST_F(AccountsTest, OthersSeeTheProfilePartsThatTheyAskFor) {
  WireClient& player = Player("phone");
  WireClient& other = Player("tablet");
  const Profile fresh = other.Do(GetProfile{player.id});
  EXPECT_EQ(fresh.displayName, std::nullopt);
  EXPECT_THAT(fresh.contactEmails, IsEmpty());
  EXPECT_THAT(fresh.locations, ElementsAre(18));
  EXPECT_EQ(other.ErrorOf(GetProfile{"nobody"}), kAccountNotFound);

  std::string name;
  // Each of these letters takes three bytes in UTF-8. The 24 letters are accepted at 72 bytes and
  // one more is refused, so the limit counts characters.
  for (int i = 0; i < 24; ++i) name += "ক";
  // Display names need not be unique.
  for (WireClient* namesake : {&player, &other}) namesake->Do(SetDisplayName{name});
  for (const std::string& bad : {std::string(), name + "x", std::string("a\nb")}) {
    EXPECT_EQ(player.ErrorOf(SetDisplayName{bad}), kInvalidName);
  }
  // Quotes and SQL must come back exactly as they were sent.
  player.Do(SetAvatarUrl{"art:'); DROP TABLE accounts; --"});
  player.Do(SetContactEmail{"3|40|@players.invalid"});

  const Profile seen = other.Do(GetProfile{player.id});
  EXPECT_EQ(seen.displayName, name);
  EXPECT_EQ(seen.avatarUrl, "art:'); DROP TABLE accounts; --");
  EXPECT_THAT(seen.contactEmails, ElementsAre("3|40|@players.invalid"));
  EXPECT_THAT(other.Do(GetProfile{player.id, {.contactEmails = false}}).contactEmails, IsEmpty());
}

TEST_F(AccountsTest, UserDataMergesIsPrivateAndCannotReachTheReadOnlyData) {
  WireClient& player = Player("phone");
  player.Do(SetUserData{{{"FrameIndex", "1"}, {"FB Name", "Rumi"}}});
  // Replaces FrameIndex and leaves FB Name alone. The spin time lands among the player's own data,
  // where the read-only lookup below does not see it.
  player.Do(SetUserData{{{"FrameIndex", "2"}, {"LAST_SPIN_TIME", "never"}}});
  // One value that is too long refuses the whole call, so Email is not stored either.
  EXPECT_EQ(player.ErrorOf(SetUserData{{{"Email", "a"}, {"Long", std::string(5000, 'x')}}}), kInvalidParams);

  const GetUserData wanted{{"FrameIndex", "FB Name", "Email"}};
  EXPECT_EQ(player.Do(wanted), (TextMap{{"FrameIndex", "2"}, {"FB Name", "Rumi"}}));
  EXPECT_THAT(Player("tablet").Do(wanted), IsEmpty());

  const GetReadOnlyData spin{{"LAST_SPIN_TIME"}};
  EXPECT_THAT(player.Do(spin), IsEmpty());
  // The server writes the time from its own clock; the player sends none.
  player.Do(SetSpinTime());
  EXPECT_EQ(player.Do(spin), (TextMap{{"LAST_SPIN_TIME", "01/15/2030 12:00:00"}}));
}

}  // namespace
}  // namespace orlimar

#include "base/files.hpp"
#include "base/text.hpp"
#include "net/event_loop.hpp"
#include "net/router.hpp"
#include "platform/backend/push_client.hpp"
#include "platform/backend/remote_config.hpp"
#include "platform/backend/short_links.hpp"
#include "platform/backend/sign_in_client.hpp"
#include "platform/backend/web_socket_manager.hpp"
#include "protocol/presence.hpp"
#include "server/backend/applied_changes.hpp"
#include "support/stepped_server.hpp"

namespace orlimar {
namespace {

using namespace backend;
using testing::ElementsAre;
using testing::IsEmpty;

class BackendClientTest : public SteppedServerTest, public Tracked {
 protected:
  BackendClientTest() { StartApp(); }

  // What ran before is gone without a last word, as after a kill.
  void StartApp() { client.emplace(clock, mainLoop, connector, kBuiltInAddress, journal); }

  void Run(double seconds = 0.1) {
    for (int tenth = 0; tenth < std::lround(seconds * 10); ++tenth) {
      Settle();
      clock.Advance(0.1);
      client->Update();
      Settle();
    }
  }

  void LogIn(const std::string& device = "phone") {
    client->Call(LoginWithCustomId{device});
    Run();
  }

  // Notes the outcome in `answers`: the name, then the error's number or an inventory's coins.
  template <typename Request>
  void Call(const std::string& name, const Request& request) {
    client->Call(request, [this, name](const Outcome<typename Request::Result>& outcome) {
      answers.push_back(outcome ? name : fmt::format("{} error {}", name, static_cast<int>(outcome.Error().code)));
      if constexpr (std::same_as<Request, GetInventory>) {
        if (outcome) answers.back() += fmt::format(" {}", outcome->currencies.at(kCoins));
      }
    });
  }

  // The server serves what was sent, but its answers never arrive.
  void LoseAnswers() {
    server->Step();
    connector.SetEnabled(false);
    connector.SetEnabled(true);
  }

  TempFolder home;
  std::filesystem::path journal = home / "changes";
  std::optional<BackendClient> client;
  std::vector<std::string> answers;
};

TEST_F(BackendClientTest, OfflineACallFailsAfterASecondButAChangeWaitsForTheLink) {
  Call("early", AddCurrency{kCoins, 1});
  EXPECT_THAT(answers, IsEmpty());
  LogIn();
  std::vector<bool> online;
  client->onlineChanged.Connect(*this, [&](bool now) { online.push_back(now); });

  connector.SetEnabled(false);
  EXPECT_FALSE(client->IsOnline());
  Call("add", AddCurrency{kCoins, 5});
  Call("time", GetServerTime());
  Run(0.8);
  EXPECT_THAT(answers, ElementsAre("early error 1001"));
  Run(0.4);
  EXPECT_THAT(answers, ElementsAre("early error 1001", "time error 1"));

  Run(30);
  answers.clear();
  Call("read", GetInventory());
  connector.SetEnabled(true);
  Run();
  EXPECT_THAT(answers, ElementsAre("add", "read 2005"));
  EXPECT_THAT(online, ElementsAre(false, true));
}

TEST_F(BackendClientTest, WhenAnswersAreLostOnlyChangesAreSentAgainAndTheyCountOnce) {
  LogIn();
  Call("add", AddCurrency{kCoins, 5});
  Call("win", UpdateStatistic{kMonthlyWinnings, 5});
  LoseAnswers();
  Run(2);
  Call("read", GetInventory());
  Run();
  EXPECT_THAT(answers, ElementsAre("add", "win error 1", "read 2005"));
  EXPECT_EQ(Player("phone").Do(GetLeaderboard{kMonthlyWinnings}).at(0).value, 5);
  EXPECT_EQ(ReadFile(journal), "");
}

TEST_F(BackendClientTest, ABalanceIsNeverOlderThanAChangeMadeBeforeItArrives) {
  LogIn();
  Call("read", GetInventory());
  Call("spend", SubtractCurrency{kCoins, 300});
  Run();
  EXPECT_THAT(answers, ElementsAre("spend", "read 1700"));
}

TEST_F(BackendClientTest, AfterAKillChangesGoToTheirOwnPlayerOnceEvenFromADamagedJournal) {
  LogIn();
  const std::string ticket = client->SessionHeaders().begin()->second;
  const std::string recordId = client->NewChangeId();
  Call("served", AddCurrency{kCoins, 1});
  client->Replay(recordId, AddOfflineCoinInServer{"t"});
  LoseAnswers();
  Call("never sent", AddCurrency{kCoins, 100});
  EXPECT_FALSE(Contains(ReadFile(journal).value(), ticket));
  ASSERT_FALSE(WriteFileSafely(journal, "{torn\n" + ReadFile(journal).value()));

  StartApp();
  LogIn("tablet");
  Call("other", GetInventory());
  LogIn();
  client->Replay(recordId, AddOfflineCoinInServer{"t"});
  Call("own", GetInventory());
  Run();
  EXPECT_THAT(answers, ElementsAre("other 2000", "own 2111"));
}

// A change that has gone out may have been applied, and is sent again only while the server can tell a repeat, even
// when it went out as the link came back and the app was killed since. One that has never gone out is applied nowhere:
// it is sent at any age, from the same run or after a kill.
TEST_F(BackendClientTest, AChangeIsSentAgainOnlyAsLongAsTheServerCanTellARepeat) {
  LogIn();
  Call("sent and unanswered", AddCurrency{kCoins, 1});
  LoseAnswers();
  connector.SetEnabled(false);
  Run();
  Call("a month unsent", AddCurrency{kCoins, 10});
  const std::string recordId = client->NewChangeId();
  clock.Advance(kChangeLifeSeconds + 1);
  connector.SetEnabled(true);
  Run(1);
  EXPECT_THAT(answers, ElementsAre("sent and unanswered error 2", "a month unsent"));

  connector.SetEnabled(false);
  Run();
  Call("sent before a kill", AddCurrency{kCoins, 1000});
  // The link is back for long enough to send it, and its answer is lost.
  connector.SetEnabled(true);
  client->Update();
  server->Step();
  for (const auto& task : mainLoop.TakeAll()) task();
  LoseAnswers();
  connector.SetEnabled(false);
  Run();
  Call("made before a kill", AddCurrency{kCoins, 100});
  StartApp();
  // By now the server has forgotten the changes that it applied.
  clock.Advance(AppliedChanges::kKeptSeconds + 1);
  Settle();
  connector.SetEnabled(true);
  LogIn();
  Run(1);
  client->Replay(recordId, AddOfflineCoinInServer{"t"}, [this](const auto& outcome) {
    answers.push_back(fmt::format("replay error {}", static_cast<int>(outcome.Error().code)));
  });
  Call("read", GetInventory());
  Run();
  EXPECT_THAT(answers, ElementsAre("sent and unanswered error 2", "a month unsent", "replay error 2", "read 3111"));
  EXPECT_EQ(ReadFile(journal), "");
}

// Lets a login in and reads an inventory, and answers the first two sendings of anything else with `nonsense`, as a
// server that misspeaks. It applies nothing, and notes the change ids that it hears and how often it is read.
struct MisspeakingBackend final : Service {
  Admission Opened(Peer&, const Handshake&) override { return Admission::kAdmitted; }
  void Received(Peer& peer, const LinkMessage& message) override {
    const Request request = wire::Decode<Request>(message.data).value();
    Answer answer{.id = request.id};
    if (request.call == LoginWithCustomId::kType) {
      answer.result = wire::ToValue(Session{.playerId = "p", .ticket = "t"});
    } else if (request.call == GetInventory::kType) {
      ++readings;
      answer.result = wire::ToValue(Inventory{.currencies = {{kCoins, 5}}});
    } else if (heard.emplace_back(request.changeId.value_or("")); heard.size() <= 2) {
      answer = nonsense;
      answer.id = request.id;
    } else {
      answer.result = wire::ToValue(Balance{5});
    }
    peer.Send(LinkMessage::Text(wire::Print(wire::Tagged(answer))));
  }
  void Closed(Peer&) override {}

  Answer nonsense;
  std::vector<std::string> heard;
  int readings = 0;
};

// Only a sensible answer tells whether a change was applied. Any other keeps it, to be sent again with its id, and the
// caller hears nothing of it: believed, a failure would make the change again under a new id. An inventory asked
// meanwhile waits for the change, and is not read again and again while it does. A change that first goes out a month
// after its making is sent again all the same: its life starts when it goes out.
TEST(BackendClientAndServer, AChangeWhoseAnswerMakesNoSenseIsSentAgainWithItsId) {
  const Answer nonsenses[] = {{.error = Error{ErrorCode::kExpired, "made up"}},
                              {.error = Error{ErrorCode::kUnreachable, "made up"}},
                              {.error = Error{static_cast<ErrorCode>(7), "made up"}},
                              {.result = wire::ToValue(std::string("no balance"))}};
  for (const double unsentFor : {0.0, kChangeLifeSeconds + 1.0}) {
    for (const Answer& nonsense : nonsenses) {
      SCOPED_TRACE(wire::Encode(nonsense) + fmt::format(" unsent for {} s", unsentFor));
      ManualClock clock;
      TaskQueue mainLoop;
      EventLoop loop{clock};
      Router router;
      MisspeakingBackend backend;
      backend.nonsense = nonsense;
      router.Mount(kBackendPath, backend);
      TempFolder home;
      std::vector<std::string> outcomes;
      std::string journal;
      {
        Connector connector{mainLoop};
        connector.UseBuiltIn(loop, router);
        BackendClient client(clock, mainLoop, connector, kBuiltInAddress, home / "changes");
        const auto run = [&](double seconds) {
          for (double left = seconds; left > 0; left -= 0.1) {
            loop.Step();
            for (const auto& task : mainLoop.TakeAll()) task();
            clock.Advance(0.1);
            client.Update();
          }
        };
        client.Call(LoginWithCustomId{"phone"});
        run(0.5);
        if (unsentFor > 0) {
          connector.SetEnabled(false);
          run(0.1);
        }
        client.Call(AddCurrency{kCoins, 1}, [&outcomes](const Outcome<Balance>& outcome) {
          outcomes.push_back(outcome ? std::to_string(outcome->balance) : "error");
        });
        clock.Advance(unsentFor);
        connector.SetEnabled(true);
        client.Call(GetInventory{}, [&outcomes](const Outcome<Inventory>& outcome) {
          outcomes.push_back(outcome ? "read" : "read error");
        });
        run(0.5);
        journal = ReadFile(home / "changes").value_or("");
        run(5);
      }
      router.Clear();
      EXPECT_TRUE(Contains(journal, "AddCurrency"));
      ASSERT_EQ(backend.heard.size(), 3);
      EXPECT_FALSE(backend.heard[0].empty());
      EXPECT_THAT(backend.heard, testing::Each(backend.heard[0]));
      EXPECT_THAT(outcomes, ElementsAre("5", "read"));
      EXPECT_LE(backend.readings, 4);
      EXPECT_EQ(ReadFile(home / "changes"), "");
    }
  }
}

TEST_F(BackendClientTest, ARefusedChangeIsAnErrorAndIsNotKept) {
  LogIn();
  Call("huge", AddOfflineCoinInServer{std::string(kMaxMessageBytes, 'v')});
  Call("negative", AddCurrency{kCoins, -1});
  Run();
  EXPECT_THAT(answers, testing::UnorderedElementsAre("huge error 1000", "negative error 1007"));
  EXPECT_EQ(ReadFile(journal), "");
}

TEST_F(BackendClientTest, AChangeOutlivesASessionThatTheServerHasDropped) {
  const auto crowdOutTheSession = [this] {
    for (int login = 0; login < 20; ++login) Player("phone");
  };
  LogIn();
  crowdOutTheSession();
  Call("before the login", AddCurrency{kCoins, 5});
  Run();
  EXPECT_FALSE(client->IsLoggedIn());
  EXPECT_THAT(answers, IsEmpty());
  LogIn();

  crowdOutTheSession();
  client->Call(LoginWithCustomId{"phone"});
  Call("during the login", AddCurrency{kCoins, 20});
  Run();
  Call("read", GetInventory());
  Run();
  EXPECT_THAT(answers, ElementsAre("before the login", "during the login", "read 2025"));
}

// A change whose only sending the server refused for want of a session is applied nowhere: it waits for the player's
// next login at any age, in the same run or after a kill, whether it first went out at once or as the link came back.
// One that went out before, and may have been applied then, still lives only 30 days from that first sending.
TEST_F(BackendClientTest, AChangeRefusedForItsSessionIsSentAtAnyAge) {
  const struct {
    const char* what;
    bool madeOffline = false;
    bool killed = false;
    bool answerLostFirst = false;
  } cases[] = {{"made online"},
               {"made online, then a kill", false, true},
               {"made offline", true},
               {"made offline, then a kill", true, true},
               {"applied, its answer lost, then refused", false, false, true}};
  for (const auto& refused : cases) {
    SCOPED_TRACE(refused.what);
    StartApp();
    answers.clear();
    LogIn();
    const int before = Player("phone").Do(GetInventory{}).currencies.at(kCoins);
    const auto crowdOutTheSession = [this] {
      for (int login = 0; login < 20; ++login) Player("phone");
    };
    if (!refused.answerLostFirst) crowdOutTheSession();
    if (refused.madeOffline) {
      connector.SetEnabled(false);
      Run();
    }
    Call("refused", AddCurrency{kCoins, 5});
    if (refused.answerLostFirst) {
      LoseAnswers();
      crowdOutTheSession();
    }
    connector.SetEnabled(true);
    Run(1);
    ASSERT_FALSE(client->IsLoggedIn());
    if (refused.killed) StartApp();
    clock.Advance(AppliedChanges::kKeptSeconds + 1);
    LogIn();
    Run();
    EXPECT_EQ(Player("phone").Do(GetInventory{}).currencies.at(kCoins), before + 5);
    if (!refused.killed) EXPECT_THAT(answers, ElementsAre(refused.answerLostFirst ? "refused error 2" : "refused"));
    EXPECT_EQ(ReadFile(journal), "");
  }
}

// Killed after the answer to a record's change and before the record forgot it, the app replays an id that the server
// has applied and the journal no longer holds. Whether that replay waits for the link or is refused for its session, it
// lives only 30 days from the id's making: after that the server may have forgotten it.
TEST_F(BackendClientTest, AReplayAfterAKillOfAnIdThatTheJournalHasForgottenCountsOnce) {
  for (const bool refused : {false, true}) {
    SCOPED_TRACE(refused ? "refused for its session" : "made offline");
    StartApp();
    LogIn();
    const int before = Player("phone").Do(GetInventory{}).currencies.at(kCoins);
    const std::string recordId = client->NewChangeId();
    client->Replay(recordId, AddCurrency{kCoins, 5});
    Run();
    StartApp();
    LogIn();
    if (refused) {
      for (int login = 0; login < 20; ++login) Player("phone");
    } else {
      connector.SetEnabled(false);
      Run();
    }
    client->Replay(recordId, AddCurrency{kCoins, 5});
    Run(1);
    connector.SetEnabled(false);
    Run();
    clock.Advance(AppliedChanges::kKeptSeconds + 1);
    Settle();
    connector.SetEnabled(true);
    LogIn();
    Run();
    EXPECT_EQ(Player("phone").Do(GetInventory{}).currencies.at(kCoins), before + 5);
    EXPECT_EQ(ReadFile(journal), "");
  }
}

TEST_F(BackendClientTest, PushesKeepComingAfterTheLinkIsBack) {
  LogIn();
  PushClient push(mainLoop, *client);
  push.OnMessage(*this, [&](const TextMap& message) { answers.push_back(message.begin()->first); });
  push.OnToken(*this, [&](const std::string& token) { client->Call(RegisterPush{token, true, "Registered"}); });
  Run();
  Restart();
  Run(1);
  WireClient& host = Player("host");
  host.Do(AddFriend{client->PlayerId()});
  host.Do(InvitationRequest{.groupId = host.id, .friendId = client->PlayerId(), .createGroup = "1"});
  EXPECT_THAT(answers, ElementsAre("message", "CoinAmount"));
}

TEST_F(BackendClientTest, RemoteConfigWaitsForTheFirstLinkAndAlwaysCompletes) {
  Restart(R"({"backend":{"remoteConfig":{"ShowPrivateTableButton":false}}})");
  StartApp();
  RemoteConfig config(*client, "ws://rooms");
  config.SetDefaults({{"ShowPrivateTableButton", true}, {"Maintenance", true}, {"Motto", std::string("play")}});
  int completed = 0;
  config.Fetch([&] { ++completed; });
  clock.Advance(3);
  client->Update();
  Run();
  EXPECT_EQ(config.LastFetchStatus(), RemoteConfig::FetchStatus::kSuccess);
  EXPECT_TRUE(config.GetBool("Maintenance"));

  connector.SetEnabled(false);
  config.Fetch([&] { ++completed; });
  Run(2);
  EXPECT_EQ(completed, 2);
  EXPECT_EQ(config.LastFetchStatus(), RemoteConfig::FetchStatus::kFailure);
  config.Activate();
  EXPECT_TRUE(config.GetBool("ShowOnlineFriendsButton"));
  EXPECT_FALSE(config.GetBool("ShowPrivateTableButton") || config.GetBool("Maintenance"));
  EXPECT_EQ(config.GetString(kRoomServerKey), "ws://rooms");
  EXPECT_EQ(config.GetString("Motto"), "play");
}

TEST_F(BackendClientTest, ASignInStaysOpenAfterAFailureAndDropsARejectedToken) {
  SignInClient signIn(mainLoop, connector, *client);
  signIn.requested.Connect(*this, [&] { answers.emplace_back("dialog"); });
  const auto done = [&] { answers.emplace_back(signIn.IsLoggedIn() ? "in" : "out"); };
  const auto failed = [&](const Error&) { answers.emplace_back("failed"); };
  signIn.LogIn(done);
  signIn.Submit("Rumi", "open sesame", failed);
  signIn.Cancel();
  signIn.LogIn(done);
  for (const char* password : {"short", "open sesame"}) {
    signIn.Submit("Rumi", password, failed);
    Run();
  }
  signIn.QueryProfile([&](const Outcome<SignInProfile>& profile) { answers.push_back(profile->name); });
  Run();
  Call("login", LoginWithSocialToken{signIn.AccessToken()});
  Call("other token", LoginWithSocialToken{"stale"});
  Run();
  EXPECT_THAT(answers,
              ElementsAre("dialog", "out", "dialog", "failed", "in", "Rumi", "login", "other token error 1013"));
  EXPECT_TRUE(signIn.IsLoggedIn());

  std::filesystem::remove_all(data.Path());
  Restart();
  Run(1);
  Call("forgotten", LoginWithSocialToken{signIn.AccessToken()});
  Run();
  EXPECT_FALSE(signIn.IsLoggedIn());
}

TEST_F(BackendClientTest, ThePresenceSocketShowsTheSessionAndEndsWithIt) {
  WebSocketManager socket(connector, *client);
  socket.OnDisconnected.Connect(*this, [&] { answers.emplace_back("disconnected"); });
  socket.OnDataReceived.Connect(*this, [&](const std::string&) { answers.emplace_back("statuses"); });
  const std::string id = Player("phone").id;
  const auto join = [&] {
    socket.ConnectServer(kBuiltInAddress + ("?userId=" + id), [&] { socket.Send(wire::Encode(StatusData{id})); });
    Run();
  };
  join();
  LogIn();
  join();
  EXPECT_THAT(answers, ElementsAre("disconnected", "statuses"));
  EXPECT_TRUE(socket.IsConnected());
  LogIn("tablet");
  EXPECT_FALSE(socket.IsConnected());
}

TEST(ShortLinks, NameATableAtTheLinkAddress) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"https://play.example/", "4321", "https://play.example/?roomid=4321"},
      {"https://play.example", "43&x=1", "error"},
      {"", "4321", "error"},
  };
  for (const auto& [address, code, expected] : cases) {
    TaskQueue mainLoop;
    std::string link;
    ShortLinks(mainLoop, address).ForTable(code, [&](const auto& made) { link = made ? *made : "error"; });
    mainLoop.RunAll();
    EXPECT_EQ(link, expected);
  }
}

}  // namespace
}  // namespace orlimar

#include <sstream>

#include "account/account_fixture.hpp"
#include "account/coins/coin_bridge.hpp"
#include "account/crypto_engine.hpp"
#include "account/enciphered_store.hpp"
#include "base/files.hpp"
#include "net/router.hpp"
#include "platform/device/app_settings.hpp"
#include "platform/device/device_identity.hpp"
#include "platform/device/folders.hpp"
#include "protocol/coin_pieces.hpp"
#include "server/built_in_server.hpp"

namespace orlimar {
namespace {

using namespace backend;

constexpr const char* kAdditions = CoinSystemUtilities::COIN_DATA_ADD_OFFLINE;

class Coins : public AccountTest {
 protected:
  static void Replay() {
    CoinSystemUtilities::Instance()->CheckForSavedCoinData();
    Experience().CheckOfflineXP();
  }
  static std::string Stored(const char* key) { return EncipheredStore(Wallet()).Read(key).value_or(""); }
};

TEST(Cipher, IsTripleDesInEcbModeAndRejectsWhatItDidNotWrite) {
  constexpr char kKey[] = "abcd-efgh-ijkl-mnop-qrst";
  EXPECT_EQ(CryptoEngine::Encrypt("2500", kKey), "Emh9ELenajE=");
  EXPECT_EQ(CryptoEngine::Decrypt("Emh9ELenajE=", kKey), "2500");
  EXPECT_THROW(CryptoEngine::Decrypt("not Base64!", kKey), CipherError);
  EXPECT_THROW(CryptoEngine::Decrypt("AAAA", kKey), CipherError);
}

TEST_F(Coins, TheWalletStopsAtZeroSurvivesARestartAndStartsOverWhenDamaged) {
  StartScratch();
  EXPECT_EQ(driver->Coins(), 2000);
  std::vector<int> asked;
  const Subscription listener = Wallet().OnDedeuctCoinEvent.Subscribe([&](int cost) { asked.push_back(cost); });
  Wallet().DeductCoins(-20);
  EXPECT_EQ(driver->Coins(), 2000);
  Wallet().DeductCoins(2500);
  Wallet().AddCoins(70, false);
  EXPECT_THAT(asked, testing::ElementsAre(-20, 2500));

  Restart();
  StartScratch();
  EXPECT_EQ(driver->Coins(), 70);

  Restart();
  Prefs().SetString(CoinSystem::CoinDataKey, "9999999");
  StartScratch();
  EXPECT_EQ(driver->Coins(), 0);
  EXPECT_EQ(Stored(CoinSystem::CoinDataKey), "0");
}

TEST_F(Coins, APlaySessionReportsTheBalanceAtItsStartAndEnd) {
  // The parameters of each line of the analytics that has that name.
  const auto logged = [this](std::string_view name) {
    std::istringstream lines(ReadFile(Use<Folders>().state / "analytics.jsonl").value_or(""));
    std::vector<std::string> found;
    for (std::string line; std::getline(lines, line);) {
      if (line.find(fmt::format(R"("name":"{}")", name)) == std::string::npos) continue;
      found.push_back(line.substr(line.find(R"("parameters")")));
    }
    return found;
  };
  const auto coins = [](int amount) {
    return testing::StartsWith(fmt::format(R"("parameters":{{"total_coin":{}}})", amount));
  };

  StartScratch();
  Wallet().AddCoins(70, false);
  Restart();
  EXPECT_THAT(logged("game_session_start"), testing::ElementsAre(coins(2000)));
  EXPECT_THAT(logged("game_session_end"), testing::ElementsAre(coins(2070)));

  Prefs().SetString(CoinSystem::CoinDataKey, "damaged");
  StartScratch();
  EXPECT_THAT(logged("game_session_start"), testing::ElementsAre(coins(2000), coins(0)));
}

TEST_F(Coins, TheWalletSaturatesAndADeductionLeavesADebtAsItIs) {
  StartScratch();
  Wallet().AddCoins(std::numeric_limits<int>::max(), false);
  EXPECT_EQ(driver->Coins(), std::numeric_limits<int>::max());
  Wallet().SetBalance(-30);
  Wallet().DeductCoins(10);
  EXPECT_EQ(driver->Coins(), -30);
}

TEST_F(Coins, ChangesReachTheServerAndOnlyWinningsCountForTheMonth) {
  StartLoggedIn();
  Wallet().AddCoins(300, true);
  Wallet().AddCoins(40, false);
  Wallet().DeductCoins(100);
  Experience().Add_XP(12);
  EXPECT_EQ(OnServer(kCoins), 2240);
  EXPECT_EQ(OnServer(kExperience), 12);
  EXPECT_EQ(Ask(Client(), GetLeaderboardAroundPlayer{kMonthlyWinnings}).at(0).value, 300);
}

// A charge larger than the wallet empties it, and the server loses as much and no more, at once or on replay: a debt
// left there would come back from the lobby as a gift.
TEST_F(Coins, TheServerLosesWhatTheWalletGaveUpNotWhatWasAsked) {
  for (const bool online : {true, false}) {
    SCOPED_TRACE(online);
    Restart();
    StartLoggedIn();
    driver->SetCoins(92);
    if (!online) SetOnline(false);
    Wallet().DeductCoins(250);
    Wallet().DeductCoins(40);
    if (!online) {
      SetOnline(true);
      Replay();
    }
    Settle();
    EXPECT_EQ(driver->Coins(), 0);
    EXPECT_EQ(OnServer(kCoins), 0);
  }
}

TEST_F(Coins, TheServersValuesWinWhenTheyAreRead) {
  StartLoggedIn();
  driver->SetCoins(700);
  driver->SetXp(40);
  Wallet().SetBalance(9000);
  Experience().XP_Point = 52;
  bool synchronised = false;
  const Subscription listener =
      PlayfabVirtualCurrency::Instance()->profileSynchronised.Subscribe([&] { synchronised = true; });
  PlayfabVirtualCurrency::Instance()->GetAllVirtualCurrency();
  Settle();
  EXPECT_EQ(driver->Coins(), 700);
  EXPECT_EQ(driver->Xp(), 40);
  EXPECT_TRUE(synchronised);
  EXPECT_EQ(Ask(Client(), GetLeaderboardAroundPlayer{kTotalCoins}).at(0).value, 700);
}

TEST_F(Coins, OfflineChangesArriveOnceThoughReplayedTwiceAndAddedToMeanwhile) {
  StartLoggedIn();
  SetOnline(false);
  Wallet().AddCoins(1234, true);
  Wallet().DeductCoins(350);
  Experience().Add_XP(5);
  Experience().Add_XP(3);
  EXPECT_EQ(Stored(kAdditions), ToPieces(1234));
  EXPECT_EQ(Stored(XP_System::XP_COIN_SAVE_OFFLINE), "8");

  SetOnline(true);
  Replay();
  Replay();
  CoinSystemUtilities::Instance()->OnAddCoinFailed(ToPieces(50));
  Experience().OfflineXPSave(2);
  Settle();
  Replay();
  EXPECT_EQ(OnServer(kCoins), 2934);
  EXPECT_EQ(OnServer(kExperience), 10);
  EXPECT_EQ(driver->Coins(), 2934);
  EXPECT_FALSE(Prefs().HasKey(kAdditions));
  EXPECT_FALSE(Prefs().HasKey(XP_System::XP_COIN_SAVE_OFFLINE));
}

TEST_F(Coins, QuittingDuringAReplayNeitherLosesNorDoublesIt) {
  driver->SetOnline(false);
  StartScratch();
  Wallet().AddCoins(500, false);
  Experience().Add_XP(7);
  SetOnline(true);
  ASSERT_TRUE(driver->WaitUntil(3, [this] { return Client().IsLoggedIn(); }));
  Replay();

  Restart();
  StartLoggedIn();
  Replay();
  Settle();
  EXPECT_EQ(OnServer(kCoins), 2500);
  EXPECT_EQ(OnServer(kExperience), 7);
}

// The batch reaches the server, but the app is killed before the answer and comes back after the change's life: it
// cannot know whether the server took the batch, and sending it again under a new id would count it twice.
TEST_F(Coins, ABatchLeftUnansweredForItsWholeLifeIsNotSentAgainUnderANewId) {
  driver->SetOnline(false);
  StartScratch();
  Wallet().AddCoins(500, false);
  SetOnline(true);
  ASSERT_TRUE(driver->WaitUntil(3, [this] { return Client().IsLoggedIn(); }));
  Replay();
  Restart();
  StartLoggedIn();
  ASSERT_EQ(OnServer(kCoins), 2500);

  Restart(kChangeLifeSeconds + 3600);
  StartLoggedIn();
  for (int time = 0; time < 2; ++time) {
    Replay();
    Settle();
  }
  EXPECT_EQ(OnServer(kCoins), 2500);
  EXPECT_FALSE(Prefs().HasKey(kAdditions));
}

// The same for a gain sent online whose answer the link lost: expired, it is not recorded to be replayed.
TEST_F(Coins, AGainLeftUnansweredForItsWholeLifeIsNotRecordedForAReplay) {
  StartLoggedIn();
  Wallet().AddCoins(300, false);
  driver->SetOnline(false);
  driver->clock.Advance(kChangeLifeSeconds + 1);
  SetOnline(true);
  Settle();
  EXPECT_FALSE(Prefs().HasKey(kAdditions));
  EXPECT_THAT(OnServer(kCoins), testing::AnyOf(2000, 2300));
}

// Stands between the app and a server of its own, and can make the server's answer to a change senseless on its way.
class MisleadingRelay final : public Service {
 public:
  // The server runs on `serverClock`, the link on the app's.
  MisleadingRelay(App& app, const Clock& clock, const std::filesystem::path& data, const std::string& pieceCodes,
                  const Clock& serverClock)
      : server(serverClock, ServerOptions{.dataFolder = data, .pieceCodes = pieceCodes, .seed = 1, .stepped = true}),
        loop(clock),
        toServer(app.mainLoop),
        connector(*app.online.connector),
        pump(app.stage.frameEnded.Subscribe([this] {
          loop.Step();
          server.Step();
        })) {
    server.Attach(toServer);
    router.Mount(backend::kBackendPath, *this);
    connector.UseBuiltIn(loop, router);
    connector.SetEnabled(false);
    connector.SetEnabled(true);
  }
  ~MisleadingRelay() override {
    connector.SetEnabled(false);
    router.Clear();
  }

  Admission Opened(Peer& peer, const Handshake& handshake) override {
    Line& line = lines[&peer];
    line.link = toServer.Connect(JoinAddress(kBuiltInAddress, handshake.target), handshake.headers,
                                 {.opened = [&line] { line.Flush(); },
                                  .received =
                                      [this, &line, to = Handle<Peer>(peer)](const LinkMessage& message) {
                                        if (to) to->Send(Mislead(line, message));
                                      },
                                  .closed =
                                      [to = Handle<Peer>(peer)](const std::string&) {
                                        if (to) to->Close();
                                      }});
    return Admission::kAdmitted;
  }
  void Received(Peer& peer, const LinkMessage& message) override {
    Line& line = lines.at(&peer);
    if (const auto request = wire::Decode<Request>(message.data); request && request->changeId) {
      line.changes.insert(request->id);
    }
    line.waiting.push_back(message);
    if (line.link->IsOpen()) line.Flush();
  }
  void Closed(Peer& peer) override { lines.erase(&peer); }

  // The answer to the next change.
  std::optional<Answer> nonsense;

 private:
  struct Line {
    void Flush() {
      for (LinkMessage& message : std::exchange(waiting, {})) link->Send(std::move(message));
    }
    std::unique_ptr<Link> link;
    std::vector<LinkMessage> waiting;
    std::set<std::int64_t> changes;
  };

  LinkMessage Mislead(const Line& line, const LinkMessage& message) {
    const auto heard = wire::Decode<ServerMessage>(message.data);
    const Answer* answer = heard ? std::get_if<Answer>(&*heard) : nullptr;
    if (!answer || !line.changes.contains(answer->id) || !nonsense) return message;
    Answer told = *std::exchange(nonsense, std::nullopt);
    told.id = answer->id;
    return LinkMessage::Text(wire::Print(wire::Tagged(told)));
  }

  BuiltInServer server;
  EventLoop loop;
  Router router;
  Connector toServer;
  Connector& connector;
  std::map<const Peer*, Line> lines;
  Subscription pump;
};

// The server applies a change that the wallet made, and its answer comes back senseless. The change is neither made
// again under a new id nor lost: the balance on the server moves once.
TEST_F(Coins, AnAnswerThatMakesNoSenseNeitherLosesNorDoublesAChange) {
  TempFolder data;
  MisleadingRelay relay(driver->app, driver->clock, data.Path(), Use<AppSettings>().pieceCodes, driver->clock);
  StartLoggedIn();
  const Answer nonsenses[] = {{.error = Error{ErrorCode::kExpired, "made up"}},
                              {.error = Error{ErrorCode::kUnreachable, "made up"}},
                              {.result = wire::ToValue(std::string("no balance"))}};
  int expected = OnServer(kCoins);
  for (const Answer& nonsense : nonsenses) {
    SCOPED_TRACE(wire::Encode(nonsense));
    relay.nonsense = nonsense;
    Wallet().AddCoins(100, false);
    Settle();
    Replay();
    Settle();
    expected += 100;
    EXPECT_FALSE(relay.nonsense);
    EXPECT_EQ(OnServer(kCoins), expected);
    EXPECT_EQ(driver->Coins(), expected);
    EXPECT_FALSE(Prefs().HasKey(kAdditions));
  }
}

// A match's prize is recorded offline, and a level's gift starts a replay of the record at once, while the server is
// away. Coins that have never gone to a server are owed whatever their age: they arrive after any time closed, and when
// the device's clock has been set a month ahead of the server's.
TEST_F(Coins, CoinsOwedOfflineArriveAfterAnyTimeAway) {
  constexpr double kDay = 24 * 3600;
  const struct {
    const char* what;
    double away;
    int gift;
    bool clockAhead = false;
  } cases[] = {{"a day", kDay, 1200},
               {"29 days", 29 * kDay, 1200},
               {"a month", 31 * kDay, 1200},
               {"a month without a gift", 31 * kDay, 0},
               {"the clock a month ahead", 31 * kDay, 1200, true}};
  for (const auto& away : cases) {
    SCOPED_TRACE(away.what);
    Restart();
    TempFolder data;
    ManualClock serverClock(driver->clock.Now());
    std::optional<MisleadingRelay> relay;
    Subscription serverTime;
    if (away.clockAhead) {
      relay.emplace(driver->app, driver->clock, data.Path(), Use<AppSettings>().pieceCodes, serverClock);
      serverTime = GetStage().frameEnded.Subscribe([&serverClock] { serverClock.Advance(Driver::kFrameSeconds); });
    }
    StartLoggedIn();
    const int before = OnServer(kCoins);
    SetOnline(false);
    Wallet().AddCoins(750, true);
    if (away.gift > 0) CoinSystemUtilities::Instance()->AddCoinsOnRecord(away.gift);
    driver->Wait(1);
    if (away.clockAhead) {
      driver->clock.Advance(away.away);
      SetOnline(true);
    } else {
      Restart(away.away);
      StartLoggedIn();
    }
    Replay();
    Settle();
    EXPECT_EQ(OnServer(kCoins), before + 750 + away.gift);
    EXPECT_EQ(driver->Coins(), before + 750 + away.gift);
    EXPECT_FALSE(Prefs().HasKey(kAdditions));
  }
}

// The server refuses a session that logins elsewhere have crowded out, and the app logs in again as soon as it can.
// Coins and experience owed that it refused so have reached no account: they arrive however long the player stays
// away before that.
TEST_F(Coins, CoinsOwedThatTheServerRefusedForTheSessionArriveAfterAMonth) {
  constexpr double kMonth = 31 * 24 * 3600;
  for (const bool killed : {false, true}) {
    SCOPED_TRACE(killed ? "killed, and started a month later" : "the link gone again for a month");
    stranger.reset();
    Restart();
    StartLoggedIn();
    const int before = OnServer(kCoins);
    const int xpBefore = OnServer(kExperience);
    for (int login = 0; login < 20; ++login) Ask(Other(), LoginWithCustomId{Use<DeviceIdentity>().deviceId});
    SetOnline(false);
    Wallet().AddCoins(750, true);
    CoinSystemUtilities::Instance()->AddCoinsOnRecord(1200);
    Experience().Add_XP(7);
    driver->Wait(1);
    driver->SetOnline(true);
    ASSERT_TRUE(driver->WaitUntil(3, [this] { return !Client().IsLoggedIn(); }));
    if (killed) {
      Restart(kMonth);
      StartLoggedIn();
    } else {
      SetOnline(false);
      driver->clock.Advance(kMonth);
      SetOnline(true);
      ASSERT_TRUE(driver->WaitUntil(3, [] { return IsLoggedInAndOnline(Session()); }));
    }
    Replay();
    Settle();
    EXPECT_EQ(OnServer(kCoins), before + 750 + 1200);
    EXPECT_EQ(driver->Coins(), before + 750 + 1200);
    EXPECT_EQ(OnServer(kExperience), xpBefore + 7);
    EXPECT_FALSE(Prefs().HasKey(kAdditions));
    EXPECT_FALSE(Prefs().HasKey(XP_System::XP_COIN_SAVE_OFFLINE));
  }
}

TEST_F(Coins, AnUnreadableRecordGivesWayToANewOne) {
  for (const char* key : {kAdditions, XP_System::XP_COIN_SAVE_OFFLINE, XP_System::XP_COIN_SAVE}) {
    Prefs().SetString(key, "damaged");
  }
  driver->SetOnline(false);
  StartScratch();
  Wallet().AddCoins(25, false);
  Experience().Add_XP(3);
  EXPECT_EQ(Stored(kAdditions), ToPieces(25));
  EXPECT_EQ(Stored(XP_System::XP_COIN_SAVE_OFFLINE), "3");
  EXPECT_EQ(driver->Xp(), 3);
}

}  // namespace
}  // namespace orlimar

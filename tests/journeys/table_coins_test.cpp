#include "account/coins/coin_system.hpp"
#include "games/rummy/rummy_scene.hpp"
#include "games/teen_patti/ui_manager.hpp"
#include "kit/table/coin_pill.hpp"
#include "platform/telemetry/telemetry.hpp"
#include "rules/rummy/written_cards.hpp"
#include "support/synced_lobby.hpp"

namespace orlimar {
namespace {

constexpr int kCoins = 5000;

// A table entered from a synchronised lobby and played until coins have moved; then the presses that leave it.
struct TableCase {
  const char* name;
  void (*play)(Driver& driver);
  std::vector<std::string_view> leave;
};

void PressOn(Driver& driver, std::string_view name) {
  driver.TapWhenReady(40, name);
  driver.Wait(1.1);
}

// Dealt so that the person holds a finished hand once the kings are grouped; three seats, so the pot is 30.
void DealRummyToWin(Driver& driver) {
  const rummy::Group hand = rummy::Read("2S 3S 4S 5S 6H 7H 8H 9D 10D JD KS KH KC");
  rummy::Group pile = rummy::Without(rummy::CreateCards(), hand);
  pile.insert(pile.end(), hand.begin(), hand.end());
  driver.app.stage.scenes.Register(scene::kRummy, [pile](Node& root) {
    rummy::BuildTable(root, rummy::IndianRummyDeck(root.GetRandom(), pile), {0, 2, 3});
  });
}

// The online tables need people in their room; they are left for a lobby in their own tests.
const TableCase kTables[] = {
    {"Rummy",
     [](Driver& driver) {
       DealRummyToWin(driver);
       PressOn(driver, "door_rummy");
       driver.Until(15, "Not Correct");
       driver.Wait(0.3);
       for (const char* card : {"KS", "KH", "KC"}) driver.Tap(std::string("card:") + card);
       driver.Tap("group");
       driver.Until(10, "game_over_menu");
       driver.Wait(2);
       EXPECT_EQ(driver.Coins(), kCoins + 20) << "the pot of three antes is won";
       EXPECT_EQ(dynamic_cast<CoinPill&>(driver.Get("coins")).Amount(), driver.Coins()) << "on the board";
     },
     {"home"}},
    {"RummyLeftAfterItsAnte",
     [](Driver& driver) {
       PressOn(driver, "door_rummy");
       driver.Until(5, scene::kRummy);
       EXPECT_TRUE(driver.WaitUntil(5, [] { return CoinSystem::Instance()->GetBalance() < kCoins; })) << "the ante";
     },
     {"escape", "Yes"}},
    {"RummyDropped",
     [](Driver& driver) {
       PressOn(driver, "door_rummy");
       driver.TapWhenReady(40, "drop");
       driver.Until(5, "drop");
       driver.Wait(2);
       EXPECT_EQ(driver.Coins(), kCoins - 20) << "a new ante for the new deal";
     },
     {"escape", "Yes"}},
    {"TeenPatti",
     [](Driver& driver) {
       PressOn(driver, "door_teen_patti");
       PressOn(driver, "chaal");
     },
     {"back", "yes"}},
    {"Poker",
     [](Driver& driver) {
       PressOn(driver, "door_poker");
       driver.TapWhenReady(60, "call");
       driver.Wait(1);
     },
     {"escape", "Yes"}},
    {"AndarBahar",
     [](Driver& driver) {
       PressOn(driver, "door_andar_bahar");
       PressOn(driver, "bet_andar");
       driver.Until(60, " Wins");
       driver.Wait(6);
     },
     {"escape", "Yes"}},
    {"HazariOffline",
     [](Driver& driver) {
       PressOn(driver, "door_hazari");
       PressOn(driver, "table_250");
       driver.Until(30, "Sorting");
       driver.TapWhenReady(20, "play");
       driver.Wait(2);
     },
     {"escape", "yes"}},
    {"NineCardOffline",
     [](Driver& driver) {
       PressOn(driver, "door_nine_card");
       PressOn(driver, "table_10");
       driver.TapWhenReady(30, "sort");
       driver.Tap("play");
       driver.Wait(2);
     },
     {"escape", "yes"}},
    {"HazariClassic",
     [](Driver& driver) {
       PressOn(driver, "settings");
       PressOn(driver, "classic_hazari");
       driver.TapWhenReady(20, "play");
       driver.Wait(2);
     },
     {"escape", "yes"}},
    {"NineCardClassic",
     [](Driver& driver) {
       PressOn(driver, "settings");
       PressOn(driver, "classic_nine_card");
       PressOn(driver, "sort");
       driver.TapWhenReady(20, "play");
       driver.Wait(2);
     },
     {"escape", "yes"}},
};

class EveryTable : public SyncedLobbyTest, public testing::WithParamInterface<TableCase> {};

TEST_P(EveryTable, LeavesInTheLobbyAndOnTheServerTheBalanceItLeftWith) {
  OpenLobby();
  Ask(backend::SetDisplayName{"Mira"});
  Session().SetPlayerName("Mira");
  driver->SetCoins(kCoins);

  GetParam().play(*driver);
  const int left = Wallet().GetBalance();
  EXPECT_NE(left, kCoins) << "no coin moved";
  for (std::string_view press : GetParam().leave) {
    press == "escape" ? driver->PressKey(Key::kEscape) : PressOn(*driver, press);
  }
  driver->Until(15, scene::kLobby);
  ASSERT_TRUE(driver->WaitUntil(10, IsSynchronised));
  driver->Wait(4);
  EXPECT_EQ(driver->Coins(), left) << "in the lobby";
  EXPECT_EQ(OnServer(backend::kCoins), left) << "on the server";
}

INSTANTIATE_TEST_SUITE_P(Tables, EveryTable, testing::ValuesIn(kTables),
                         [](const auto& info) { return std::string(info.param.name); });

// A table of computer players played until its next match is about to begin on a countdown: the moment to press
// back. `countdown` is the countdown's words, where it shows one; `charges` says whether that match takes coins.
struct CountdownCase {
  const char* name;
  void (*reach)(Driver& driver);
  const char* countdown;
  bool charges;
};

const CountdownCase kCountdowns[] = {
    {"NineCardOfflineFirstMatch",
     [](Driver& driver) {
       PressOn(driver, "door_nine_card");
       PressOn(driver, "table_10");
       driver.Until(10, "Match Start In");
       // The back key waits for the table to have come in.
       driver.Wait(1);
       EXPECT_EQ(driver.Coins(), kCoins) << "charged before the first match is dealt";
     },
     "Match Start In", true},
    {"NineCardOffline",
     [](Driver& driver) {
       PressOn(driver, "door_nine_card");
       PressOn(driver, "table_10");
       driver.TapWhenReady(30, "sort");
       driver.Tap("play");
       driver.Until(60, "Next Match Start In");
     },
     "Next Match Start In", true},
    {"NineCardClassic",
     [](Driver& driver) {
       PressOn(driver, "settings");
       PressOn(driver, "classic_nine_card");
       PressOn(driver, "sort");
       driver.TapWhenReady(20, "play");
       // A won match counts down on its banner; a drawn one only stays as long.
       ASSERT_TRUE(driver.WaitUntil(60, [&] { return driver.Shows("game_over") || driver.Shows("draw_panel"); }));
     },
     nullptr, true},
    {"TeenPatti",
     [](Driver& driver) {
       PressOn(driver, "door_teen_patti");
       driver.TapWhenReady(60, "pack");
       // The hand is settled; its boot comes next.
       ASSERT_TRUE(driver.WaitUntil(
           600, [] { return teen_patti::TeenPattieUIManager::Instance()->pot.TotalBidAmountInARound() == 0; }));
     },
     // Its countdown follows the boot.
     nullptr, true},
    {"Poker",
     [](Driver& driver) {
       PressOn(driver, "door_poker");
       // The button starts at the player and moves a seat a hand, so the fourth hand takes the player's big blind.
       // Adverts come between hands.
       for (int folded = 0; folded < 3;) {
         ASSERT_TRUE(driver.WaitUntil(90, [&] { return driver.CanTap("fold") || driver.CanTap("close_advert"); }));
         folded += driver.CanTap("fold") ? 1 : 0;
         driver.Tap(driver.CanTap("fold") ? "fold" : "close_advert");
       }
       driver.Until(90, "Staring game in");
     },
     "Staring game in", true},
    {"AndarBahar",
     [](Driver& driver) {
       PressOn(driver, "door_andar_bahar");
       PressOn(driver, "bet_andar");
       driver.Until(60, " Wins");
       driver.Until(20, "Game will start in");
     },
     "Game will start in", false},
};

class EveryCountdown : public SyncedLobbyTest, public testing::WithParamInterface<CountdownCase> {
 protected:
  // Reaches the countdown and asks to leave. Returns the coins as the question came up.
  int AskDuringTheCountdown() {
    OpenLobby();
    Ask(backend::SetDisplayName{"Mira"});
    Session().SetPlayerName("Mira");
    driver->SetCoins(kCoins);
    GetParam().reach(*driver);
    driver->PressKey(Key::kEscape);
    driver->Wait(0.5);
    return driver->Coins();
  }
  // The countdown as it stands: its visible texts.
  std::vector<std::string> Countdown() {
    std::vector<std::string> shown;
    if (!GetParam().countdown) return shown;
    for (const std::string& text : driver->Texts()) {
      if (text.find(GetParam().countdown) != std::string::npos) shown.push_back(text);
    }
    return shown;
  }
};

TEST_P(EveryCountdown, WaitsWhileTheLeaveQuestionIsOpenAndGoesOnAfterNo) {
  const int coins = AskDuringTheCountdown();
  const std::vector<std::string> countdown = Countdown();
  driver->Wait(5);
  ASSERT_TRUE(driver->Shows("confirmation_panel"));
  EXPECT_EQ(driver->Coins(), coins) << "nothing is taken under the question";
  EXPECT_EQ(Countdown(), countdown) << "the countdown holds";
  EXPECT_EQ(driver->FaultCount(), 0);

  PressOn(*driver, "no");
  EXPECT_TRUE(driver->WaitUntil(6, [&] { return GetParam().charges ? driver->Coins() < coins : Countdown().empty(); }))
      << "then the next match begins";
}

TEST_P(EveryCountdown, YesLeavesWithTheCoinsThatItHadWhenAsked) {
  const int coins = AskDuringTheCountdown();
  driver->Wait(5);
  PressOn(*driver, "yes");
  driver->Until(15, scene::kLobby);
  ASSERT_TRUE(driver->WaitUntil(10, IsSynchronised));
  driver->Wait(4);
  EXPECT_EQ(driver->Coins(), coins) << "in the lobby";
  EXPECT_EQ(OnServer(backend::kCoins), coins) << "on the server";
}

INSTANTIATE_TEST_SUITE_P(Tables, EveryCountdown, testing::ValuesIn(kCountdowns),
                         [](const auto& info) { return std::string(info.param.name); });

// Teen Patti takes the next hand's boots during its countdown. A moment between them and the deal to ask at.
struct BootCase {
  const char* name;
  bool (*reached)(Driver& driver);
  double after;
};

bool AllBootsIn() {
  return teen_patti::TeenPattieUIManager::Instance()->pot.TotalBidAmountInARound() ==
         teen_patti::kSeatCount * teen_patti::bootLimit;
}

bool WordsGone(Driver& driver) {
  return AllBootsIn() && driver.Shows("card:back") && !driver.Shows("Starting Game in");
}

// Until the deal the hand's cards lie in one pile before the dealer.
bool CardsDealt(Driver& driver) {
  std::vector<Vec2> backs;
  for (const Sight& sight : driver.Look()) {
    if (sight.name == "card:back") backs.push_back(sight.bounds.Centre());
  }
  return std::ranges::any_of(backs, [&](Vec2 at) { return Distance(at, backs.front()) > 1; });
}

const BootCase kBootMoments[] = {
    {"WhileTheBootsAreTaken", [](Driver&) { return CoinSystem::Instance()->GetBalance() < kCoins; }, 0},
    // The last boot has flown in, and the countdown's last moment is left before the deal.
    {"AtTheCountdownsLastMoment", [](Driver&) { return AllBootsIn(); }, 0.6},
    // The countdown's words are gone and the cards wait in their pile.
    {"BeforeTheFirstCard", WordsGone, 0.2},
    // The last moment before the first card leaves the pile.
    {"AsTheFirstCardIsDue", WordsGone, 0.78},
};

class TeenPattiBoot : public SyncedLobbyTest, public testing::WithParamInterface<BootCase> {};

TEST_P(TeenPattiBoot, IsGivenBackWhenTheTableIsLeftBeforeTheHandIsDealt) {
  std::vector<TelemetryEvent> events;
  const Subscription listener =
      Use<Telemetry>().eventLogged.Subscribe([&](const TelemetryEvent& event) { events.push_back(event); });
  OpenLobby();
  driver->SetCoins(kCoins);
  PressOn(*driver, "door_teen_patti");
  driver->TapWhenReady(60, "pack");
  ASSERT_TRUE(driver->WaitUntil(
      600, [] { return teen_patti::TeenPattieUIManager::Instance()->pot.TotalBidAmountInARound() == 0; }));
  ASSERT_TRUE(driver->WaitUntil(6, [&] { return GetParam().reached(*driver); }));
  driver->Wait(GetParam().after);
  ASSERT_EQ(driver->Coins(), kCoins - teen_patti::bootLimit) << "the boot is taken";
  driver->PressKey(Key::kEscape);
  driver->Wait(5);
  ASSERT_FALSE(CardsDealt(*driver)) << "dealt under the question";
  PressOn(*driver, "yes");

  driver->Until(15, scene::kLobby);
  ASSERT_TRUE(driver->WaitUntil(10, IsSynchronised));
  driver->Wait(4);
  EXPECT_EQ(driver->Coins(), kCoins) << "in the lobby";
  EXPECT_EQ(OnServer(backend::kCoins), kCoins) << "on the server";
  const auto end = std::ranges::find(events, "teen_pattie_match_end", &TelemetryEvent::name);
  ASSERT_NE(end, events.end());
  EXPECT_EQ(*end->Find("total_coin"), EventParameter::Value(kCoins));
}

INSTANTIATE_TEST_SUITE_P(Tables, TeenPattiBoot, testing::ValuesIn(kBootMoments),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orlimar

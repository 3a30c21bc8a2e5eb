/*
 * Runs four apps that change balances and buy items through a relay that cuts their links, while
 * clients are replaced and the server is killed again and again. Each Spender writes a change into
 * its books when it sends it, not when the answer comes. Read then holds the server's inventory
 * against those books. Nothing moves without Turn, which pumps the relay, runs queued tasks,
 * advances the clock and updates the clients. At the end the server's own database must hold
 * exactly as many changes as were made.
 */
#include <gtest/gtest.h>

#include "platform/backend/backend_client.hpp"
#include "platform/backend/cutting_relay.hpp"
#include "protocol/catalogue.hpp"
#include "protocol/coin_pieces.hpp"
#include "server/store/database.hpp"
#include "support/server_process.hpp"

namespace orlimar {
namespace {

using namespace backend;

// An app that makes changes and keeps its own account of them. Its books outlive a kill; its client does not.
struct Spender {
  void LogIn() {
    client->Call(LoginWithCustomId{device}, [this](const Outcome<Session>& session) {
      // A cut link or a dead server can fail the login, so it is asked for again until a session
      // comes.
      if (!session) LogIn();
    });
  }

  // False when it has made none: the purchase that it drew is not to be had.
  bool Change(Random& random, const std::vector<CatalogueItem>& shop) {
    const int amount = random.Range(1, 10'000);
    const int kind = random.Range(0, 5);
    if (kind == 0) Make(AddCurrency{kCoins, amount}, kCoins, amount);
    // A subtraction is not checked against the balance, so the coins may fall below zero; after
    // that a purchase is refused until they cover its price.
    if (kind == 1) Make(SubtractCurrency{kCoins, amount}, kCoins, -amount);
    if (kind == 2) Make(AddOfflineCoinInServer{ToPieces(amount)}, kCoins, amount);
    if (kind == 3) Make(AddCurrencyAmount{std::to_string(amount)}, kExperience, amount);
    if (kind < 4) return true;
    // Kinds 4 and 5 both end here, so two draws in six try a purchase.
    const CatalogueItem& item = random.Pick(shop);
    if (owned.contains(item.itemId) || books[kCoins] < item.price) return false;
    owned.insert(item.itemId);
    Make(BuyAndPayItemFromShop{item.itemId, item.price}, kCoins, -item.price);
    return true;
  }

  template <typename Request>
  void Make(const Request& request, const char* currency, int by) {
    // The books change before the call goes out, because a change counts as made even if this
    // client is destroyed before its answer.
    books[currency] += by;
    ++unanswered;
    client->Call(request, [this](const auto& outcome) {
      EXPECT_TRUE(outcome) << outcome.Error().message;
      --unanswered;
    });
  }

  // Whenever a balance arrives, it holds every change made so far.
  void Read() {
    reading = true;
    client->Call(GetInventory(), [this](const Outcome<Inventory>& inventory) {
      if (!inventory) return Read();
      // The books are read when the answer arrives, so a change that Stream made just after asking
      // must be in it too. Stream makes no further ones while reading is set.
      for (const auto& [currency, amount] : books) EXPECT_EQ(inventory->currencies.at(currency), amount) << currency;
      EXPECT_EQ(std::set(inventory->itemIds.begin(), inventory->itemIds.end()), owned);
      reading = false;
    });
  }

  std::string device;
  std::optional<BackendClient> client;
  std::map<std::string, int> books = {{kCoins, 2000}, {kExperience, 0}};
  std::set<std::string> owned;
  int unanswered = 0;
  bool reading = false;
};

class ExactlyOnce : public testing::Test {
 protected:
  static constexpr int kMostUnanswered = 5;

  ExactlyOnce() { SetDiskSyncs(false); }
  ~ExactlyOnce() override { SetDiskSyncs(true); }

  void StartApp(Spender& app) {
    app.client.emplace(clock, mainLoop, connector, relay.Address(), folder / app.device);
    // The old client is destroyed with its calls unanswered, so both marks start afresh. The books
    // and owned items stay, as the server must still come to match them.
    app.unanswered = 0;
    app.reading = false;
    app.LogIn();
  }

  // The apps' clock runs fast, so that they soon try again.
  void Turn() {
    relay.Pump(server->address);
    mainLoop.RunAll();
    clock.Advance(0.05);
    for (Spender& app : apps) app.client->Update();
  }

  void Stream(int changes) {
    while (changes > 0) {
      Turn();
      for (Spender& app : apps) {
        if (!app.client->IsLoggedIn() || app.reading || app.unanswered >= kMostUnanswered) continue;
        if (random.Chance(0.05f)) app.Read();
        // A purchase that was not to be had counts neither towards this stream nor in made, which
        // is later compared with the database.
        if (!app.Change(random, shop)) continue;
        --changes;
        ++made;
      }
    }
  }

  void KillServer() {
    server->Send(SIGKILL);
    EXPECT_EQ(server->Wait(), 128 + SIGKILL) << server->Errors();
  }

  TempFolder folder;
  Random random{9};
  std::optional<ServerProcess> server{folder / "server"};
  CuttingRelay relay{random};
  ManualClock clock;
  TaskQueue mainLoop;
  Connector connector{mainLoop};
  // Declared after the clock, queue and connector that the clients are built on, so the clients
  // are destroyed first.
  std::array<Spender, 4> apps = {{{"a"}, {"b"}, {"c"}, {"d"}}};
  // What the server sells.
  const std::vector<CatalogueItem> shop = [] {
    const Catalogue catalogue = LoadCatalogue().value();
    std::vector<CatalogueItem> sold;
    for (const auto* items : {&catalogue.avatars, &catalogue.frames}) {
      std::ranges::copy_if(*items, std::back_inserter(sold),
                           [](const CatalogueItem& item) { return item.priceType == PriceType::PRICE; });
    }
    return sold;
  }();
  int made = 0;
};

TEST_F(ExactlyOnce, ChangesAndPurchasesSurviveKilledServersKilledAppsAndCutLinks) {
  for (Spender& app : apps) StartApp(app);
  for (int round = 0; round < 20; ++round) {
    Stream(random.Range(10, 100));
    // Twenty rounds over four apps replace each client five times, with its latest changes perhaps
    // still unanswered.
    StartApp(apps[round % apps.size()]);
    Stream(random.Range(10, 100));
    relay.Pump(server->address);
    // The random pause lets the kill fall at different points of the server's work on the bytes
    // just pumped.
    std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 1500)));
    KillServer();
    // The new server takes over the same folder, and so the data that the killed one left.
    server.emplace(folder / "server");
  }
  for (Spender& app : apps) {
    while (!app.client->IsLoggedIn() || app.reading) Turn();
    for (app.Read(); app.reading;) Turn();
    EXPECT_EQ(app.unanswered, 0);
  }
  KillServer();

  Database database(folder / "server/orlimar.db", Database::Durability::kKill);
  EXPECT_EQ(database.Text("PRAGMA integrity_check"), "ok");
  // A lost change would leave this count below made, and one recorded twice would raise it above.
  EXPECT_EQ(database.Int("SELECT count(*) FROM applied_changes"), made);
  EXPECT_GT(database.Int("SELECT count(*) FROM items"), 10);
  EXPECT_GT(relay.Cuts(), 20);
}

}  // namespace
}  // namespace orlimar

/*
 * Drives a server through a client's calls and checks what they do to a player's currencies,
 * change ids and purchases. Calls go out as typed requests or, through Written, as a function name
 * with raw JSON, which also tests how the parameters are spelled on the wire. ErrorOf gives the
 * error, or nullopt when the call succeeded, and the state is then read back with GetInventory or
 * Balance. Sums start from the 2000 coins of a new account.
 */
#include <fmt/core.h>

#include <climits>

#include "protocol/catalogue.hpp"
#include "protocol/coin_pieces.hpp"
#include "support/stepped_server.hpp"

namespace orlimar {
namespace {

using namespace backend;
using enum ErrorCode;
using Currencies = std::map<std::string, int>;

// What GetInventory reports for an untouched account. Currencies at zero are listed too, so a
// comparison with this map also fails when a code is missing or added.
const Currencies kAtFirst = {{"GD", 2000}, {"XP", 0}, {"MP", 0}, {"MW", 0}, {"LS", 0}, {"HD", 0}};

// A function with its parameters as they travel.
RunFunction Written(std::string name, std::string_view json) { return {std::move(name), wire::Parse(json).value()}; }

class EconomyTest : public SteppedServerTest {
 protected:
  WireClient& player = Player("phone");
};

TEST_F(EconomyTest, EachCallMovesItsOwnCurrencyAndCoinsGoBelowZero) {
  EXPECT_EQ(player.Do(AddCurrency{kCoins, 0}).balance, 2000);
  player.Do(AddCurrency{kMatchesPlayed, 2});
  player.Do(AddCurrency{kMatchesWon, 1});
  player.Do(AddCurrency{kHands, 4});
  // HandCount does not add to HD: the total below is the 4 from AddCurrency and not 8.
  player.Do(Written("HandCount", R"({"CountHand":4})"));
  player.Do(Written("AddCurrencyAmount", R"({"VirtualCurrency":"XP","Amount":"12"})"));
  player.Do(Written("SubstractCurrencyAmount", R"({"VirtualCurrency":"XP","Amount":"5"})"));
  Player("tablet").Do(AddLike{player.id});
  // 2000 - 2500 = -500, as this call does not ask for sufficient funds the way a purchase does.
  // The three piece calls below take a further 563 between them, which gives -1063.
  EXPECT_EQ(player.Do(SubtractCurrency{kCoins, 2500}).balance, -500);
  player.Do(Written("AddOfflineCoinInServer", R"({"CoinAddList":"avv"})"));
  player.Do(Written("DeductOfflineCoinInServer", R"({"CoinDeductList":"bb"})"));
  player.Do(Written("DeductCoinInServer", R"({"AmountIndex":"j"})"));

  EXPECT_EQ(player.Do(GetInventory()).currencies,
            (Currencies{{"GD", -1063}, {"XP", 7}, {"MP", 2}, {"MW", 1}, {"LS", 1}, {"HD", 4}}));
  EXPECT_TRUE(player.Do(GetLeaderboard{kMonthlyWinnings}).empty());
  EXPECT_EQ(Player("tablet").Do(GetInventory()).currencies, kAtFirst);
}

// The single inventory read at the end shows that none of the refusals left a trace, so a new
// refusal belongs above it.
TEST_F(EconomyTest, ARefusedCallChangesNothing) {
  EXPECT_EQ(player.ErrorOf(AddCurrency{"ZZ", 1}), kUnknownCurrency);
  EXPECT_EQ(player.ErrorOf(AddCurrency{kExperience, 1}), kUnknownCurrency);
  EXPECT_EQ(player.ErrorOf(AddCurrency{kCoins, -1}), kInvalidAmount);
  // 2000 + INT_MAX does not fit an int, and further down INT_MIN has no positive counterpart; both
  // must be refused before any arithmetic wraps.
  EXPECT_EQ(player.ErrorOf(AddCurrency{kCoins, INT_MAX}), kInvalidAmount);
  EXPECT_EQ(player.ErrorOf(SubtractCurrency{kLikes, 1}), kUnknownCurrency);
  EXPECT_EQ(player.ErrorOf(SubtractCurrency{kCoins, INT_MIN}), kInvalidAmount);
  EXPECT_EQ(player.ErrorOf(AddCurrencyAmount{"1", kCoins}), kUnknownCurrency);
  // The amount travels as text and must be a whole number from end to end: "12x" is not read as
  // 12, and 99999999999 is past INT_MAX.
  for (const char* amount : {"-1", "", "1.5", "12x", "99999999999"}) {
    EXPECT_EQ(player.ErrorOf(AddCurrencyAmount{amount}), kInvalidAmount) << amount;
  }
  EXPECT_EQ(player.ErrorOf(AddOfflineCoinInServer{"aaz"}), kInvalidParams);
  // These letters are valid pieces, so the complaint is about the amount. The z above is no piece
  // code and makes the parameters invalid.
  EXPECT_EQ(player.ErrorOf(DeductOfflineCoinInServer{std::string(100'000, 'a')}), kInvalidAmount);
  EXPECT_EQ(player.ErrorOf(AddLike{player.id}), kInvalidParams);
  EXPECT_EQ(player.ErrorOf(AddLike{"nobody"}), kAccountNotFound);
  EXPECT_EQ(player.ErrorOf(Written("AddCurrencyAmount", R"({"VirtualCurrency":"XP","Amount":12})")), kInvalidParams);
  EXPECT_EQ(player.ErrorOf(Written("GetInventory", "{}")), kFunctionNotFound);
  EXPECT_EQ(player.Do(GetInventory()).currencies, kAtFirst);
}

// "first" is sent three times, the last time after a restart, yet 2000 grows by 10 just once, so
// applied ids must be stored like the balance. A refused change does not count as applied: its id
// is judged anew and refused again.
TEST_F(EconomyTest, AChangeIdCountsOnceEvenAcrossARestart) {
  player.Post(AddCurrency{kCoins, 10}, "first");
  player.Post(AddCurrency{kCoins, -1}, "refused");
  EXPECT_EQ(player.Do(AddCurrency{kCoins, 10}, "first").balance, 2010);
  player.Do(AddCurrencyAmount{"3"}, "second");
  Restart();

  WireClient& again = Player("phone");
  again.Do(AddCurrency{kCoins, 10}, "first");
  again.Do(AddCurrencyAmount{"3"}, "second");
  EXPECT_EQ(again.ErrorOf(AddCurrency{kCoins, -1}, "refused"), kInvalidAmount);
  EXPECT_EQ(again.Balance(), 2010);
  EXPECT_EQ(again.Balance(kExperience), 3);
}

TEST_F(EconomyTest, PieceCodesFollowTheSetting) {
  Restart(R"({"backend":{"pieceCodes":"ABCDEFGHIJKLMNOPQRSTUV"}})");
  WireClient& again = Player("phone");
  // ToPieces must be given the same 22 letters as the setting. They replace the default ones, so
  // the lower-case a is now refused, and 2000 + 123456 = 125456.
  again.Do(AddOfflineCoinInServer{ToPieces(123'456, "ABCDEFGHIJKLMNOPQRSTUV")});
  EXPECT_EQ(again.ErrorOf(AddOfflineCoinInServer{"a"}), kInvalidParams);
  EXPECT_EQ(again.Balance(), 125'456);
}

TEST_F(EconomyTest, TheShopGrantsAnItemOnceAndTakesItsPriceWithIt) {
  EXPECT_EQ(player.ErrorOf(GetStoreItems{"elsewhere"}), kStoreNotFound);
  const std::vector<StoreItem> store = player.Do(GetStoreItems{"myStore"});
  // minmax over a range returns copies of the two items. The store must not be empty, and at()
  // throws for an item without a coin price. The test also needs the cheapest item to cost at most
  // 2000 and the dearest more.
  const auto [cheap, dear] = std::ranges::minmax(store, {}, [](const auto& item) { return item.prices.at(kCoins); });
  const BuyAndPayItemFromShop order{cheap.itemId, cheap.prices.at(kCoins)};

  EXPECT_EQ(player.ErrorOf(BuyAndPayItemFromShop{"nothing", order.price}), kItemNotFound);
  EXPECT_EQ(player.ErrorOf(BuyAndPayItemFromShop{order.itemId, order.price - 1}), kWrongPrice);
  EXPECT_EQ(player.ErrorOf(BuyAndPayItemFromShop{order.itemId, order.price, kLikes}), kWrongPrice);
  EXPECT_EQ(player.ErrorOf(BuyAndPayItemFromShop{dear.itemId, dear.prices.at(kCoins)}), kInsufficientFunds);
  EXPECT_EQ(player.Balance(), 2000);
  // The repeat under the same change id is answered as a success without a second charge. Under a
  // new id the item is found to be owned already.
  for (int time = 0; time < 2; ++time) EXPECT_EQ(player.ErrorOf(order, "the purchase"), std::nullopt);
  EXPECT_EQ(player.ErrorOf(order, "another purchase"), kAlreadyOwned);
  EXPECT_THAT(player.Do(GetInventory()).itemIds, testing::ElementsAre(order.itemId));
  EXPECT_EQ(player.Balance(), 2000 - order.price);
}

// An app from before the server took the price asks for the item alone, with no change id, and then takes the coins
// itself.
TEST_F(EconomyTest, AnOlderAppsPurchaseGrantsTheItemAndLeavesThePriceToTheApp) {
  // min returns a copy, so the item outlives the temporary list it was picked from.
  const StoreItem item = std::ranges::min(player.Do(GetStoreItems{"myStore"}), {},
                                          [](const auto& item) { return item.prices.at(kCoins); });
  const int price = item.prices.at(kCoins);
  const std::string order =
      fmt::format(R"({{"ItemId":"{}","Price":{},"VirtualCurrency":"GD","CatalogVersion":"1"}})", item.itemId, price);

  EXPECT_EQ(player.ErrorOf(Written("BuyItemFromShop", order)), std::nullopt);
  // With no change id a repeat looks like a second purchase, so it is refused instead of being
  // answered as done.
  EXPECT_EQ(player.ErrorOf(Written("BuyItemFromShop", order)), kAlreadyOwned);
  EXPECT_THAT(player.Do(GetInventory()).itemIds, testing::ElementsAre(item.itemId));
  EXPECT_EQ(player.Balance(), 2000);
  // Without a code this call takes coins, whereas AddCurrencyAmount without one adds experience.
  player.Do(SubstractCurrencyAmount{std::to_string(price)}, "the app's own charge");
  EXPECT_EQ(player.Balance(), 2000 - price);
}

}  // namespace
}  // namespace orlimar

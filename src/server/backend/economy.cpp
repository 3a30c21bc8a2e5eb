/*
 * Keeps balances and owned items in the database and sells the catalogue's priced items. Handlers
 * check the form of what the device sent, then change a balance through Move, which reads the old
 * amount, adds to it and stores the result if it fits an int. Balances are rows by player and
 * code, and a missing row counts as 0. Buy checks the funds after it has written the item, so it
 * needs a refusal to undo the running transaction.
 */
#include "server/backend/economy.hpp"

#include "base/log.hpp"

namespace orlimar {
namespace {

using namespace backend;

void RequireCurrency(std::string_view code, std::initializer_list<std::string_view> allowed) {
  Require(std::ranges::count(allowed, code) > 0, ErrorCode::kUnknownCurrency, "This call does not take that currency.");
}

// Widens to 64 bits, so that callers can negate the amount and Move can add it without overflow. A
// missing amount is refused like a negative one; 0 passes.
std::int64_t CheckedAmount(std::optional<int> amount) {
  Require(amount && *amount >= 0, ErrorCode::kInvalidAmount, "The amount is not a whole number from 0 up.");
  return *amount;
}

}  // namespace

Economy::Economy(Database& database, PlayerDirectory& players, const BackendSettings& settings)
    : database(database), players(players), settings(settings) {
  for (const auto* items : {&settings.catalogue.avatars, &settings.catalogue.frames}) {
    for (const CatalogueItem& item : *items) {
      // Only items of this price type enter the store, each with a price in coins, which Buy
      // relies on when it looks that price up.
      if (item.priceType == PriceType::PRICE) store.push_back({item.itemId, {{kCoins, item.price}}});
    }
  }
}

void Economy::AddCalls(CallTable& calls) {
  calls.Add<GetInventory>([this](const PlayerId& player, const auto&) { return InventoryOf(player); });
  calls.Add<GetStoreItems>([this](const PlayerId&, const auto& call) {
    Require(call.storeId == settings.catalogue.storeId && call.catalogVersion == settings.catalogue.catalogVersion,
            ErrorCode::kStoreNotFound, "There is no such store.");
    return store;
  });
  calls.Add<BuyItemFromShop>([this](const PlayerId& player, const auto& order) { Buy(player, order, false); });
  calls.Add<BuyAndPayItemFromShop>([this](const PlayerId& player, const auto& order) { Buy(player, order, true); });
  calls.Add<AddLike>([this](const PlayerId& player, const auto& call) {
    Require(call.playerId != player, ErrorCode::kInvalidParams, "Players cannot like themselves.");
    Require(players.IsPlayer(call.playerId), ErrorCode::kAccountNotFound, "There is no such player.");
    Move(call.playerId, kLikes, 1);
  });
  // Only writes to the log; no balance changes.
  calls.Add<HandCount>(
      [](const PlayerId& player, const auto& call) { LogInfo("{} played a hand of {}", player, call.countHand); });
  AddCurrencyCalls(calls);
  AddPieceCalls(calls);
}

void Economy::AddCurrencyCalls(CallTable& calls) {
  calls.Add<AddCurrency>([this](const PlayerId& player, const auto& call) {
    // Experience is absent here: it moves through the calls below that carry the amount as text.
    RequireCurrency(call.code, {kCoins, kMatchesPlayed, kMatchesWon, kLikes, kHands});
    return Move(player, call.code, CheckedAmount(call.amount));
  });
  calls.Add<SubtractCurrency>([this](const PlayerId& player, const auto& call) {
    RequireCurrency(call.code, {kCoins});
    return Move(player, call.code, -CheckedAmount(call.amount));
  });
  calls.Add<AddCurrencyAmount>([this](const PlayerId& player, const auto& call) {
    RequireCurrency(call.code, {kExperience});
    Move(player, call.code, CheckedAmount(ParseInt(call.amount)));
  });
  calls.Add<SubstractCurrencyAmount>([this](const PlayerId& player, const auto& call) {
    RequireCurrency(call.code, {kCoins, kExperience});
    Move(player, call.code, -CheckedAmount(ParseInt(call.amount)));
  });
}

void Economy::AddPieceCalls(CallTable& calls) {
  const auto add = [this](const PlayerId& player, const auto& call) { Move(player, kCoins, Sum(call.pieces)); };
  const auto deduct = [this](const PlayerId& player, const auto& call) { Move(player, kCoins, -Sum(call.pieces)); };
  calls.Add<AddOfflineCoinInServer>(add);
  calls.Add<DeductOfflineCoinInServer>(deduct);
  calls.Add<DeductCoinInServer>(deduct);
}

int Economy::BalanceOf(const PlayerId& player, std::string_view code) {
  return database.Int("SELECT amount FROM balances WHERE player = ? AND code = ?", {player, code}).value_or(0);
}

void Economy::SetBalance(const PlayerId& player, std::string_view code, int amount) {
  database.Run("INSERT INTO balances VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET amount = ?3",
               {player, code, amount});
}

Balance Economy::Move(const PlayerId& player, std::string_view code, std::int64_t by) {
  // The sum is made in 64 bits, so 2147483647 + 1 becomes 2147483648 and is refused instead of
  // wrapping. Below zero is allowed: 30 moved by -50 is stored as -20.
  const std::int64_t balance = BalanceOf(player, code) + by;
  Require(std::in_range<int>(balance), ErrorCode::kInvalidAmount, "The balance cannot hold that much.");
  SetBalance(player, code, balance);
  return {static_cast<int>(balance)};
}

std::int64_t Economy::Sum(std::string_view pieces) const {
  const std::optional<std::int64_t> sum = SumOfPieces(pieces, settings.pieceCodes);
  Require(sum.has_value(), ErrorCode::kInvalidParams, "A piece code is unknown.");
  return *sum;
}

Inventory Economy::InventoryOf(const PlayerId& player) {
  Inventory inventory{.itemIds = database.Texts("SELECT item FROM items WHERE player = ?", {player})};
  // Each of these codes is listed, with 0 where the player has no row yet.
  for (const char* code : {kCoins, kExperience, kMatchesPlayed, kMatchesWon, kLikes, kHands}) {
    inventory.currencies[code] = BalanceOf(player, code);
  }
  return inventory;
}

void Economy::Buy(const PlayerId& player, const ShopOrder& order, bool pays) {
  const auto item = std::ranges::find(store, order.itemId, &StoreItem::itemId);
  // Stands first because the next check reads through the iterator, which must not be the end.
  Require(item != store.end() && order.catalogVersion == settings.catalogue.catalogVersion, ErrorCode::kItemNotFound,
          "The store does not sell that.");
  // The price comes from the device but has to equal the store's, so the amount taken below is the
  // store's price.
  Require(order.code == kCoins && order.price == item->prices.at(kCoins), ErrorCode::kWrongPrice,
          "That is not the item's price.");
  // A second purchase finds the row there, inserts nothing and is refused.
  Require(database.Run("INSERT OR IGNORE INTO items VALUES (?, ?)", {player, order.itemId}), ErrorCode::kAlreadyOwned,
          "You have that already.");
  // Both calls need the funds, but only one takes them: with 100 coins and a price of 80, `pays`
  // leaves 20 and the other call leaves 100.
  Require(BalanceOf(player, kCoins) >= order.price, ErrorCode::kInsufficientFunds, "Not enough coins.");
  if (pays) Move(player, kCoins, -order.price);
}

}  // namespace orlimar

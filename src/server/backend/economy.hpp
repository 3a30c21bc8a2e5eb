#pragma once

#include "protocol/backend/functions.hpp"
#include "server/backend/backend_settings.hpp"
#include "server/backend/call_table.hpp"
#include "server/context.hpp"
#include "server/store/database.hpp"

namespace orlimar {

// Currencies, items and the store. Amounts are the device's to decide: only their form is checked here.
class Economy {
 public:
  Economy(Database& database, PlayerDirectory& players, const BackendSettings& settings);

  void AddCalls(CallTable& calls);

  int BalanceOf(const PlayerId& player, std::string_view code);
  void SetBalance(const PlayerId& player, std::string_view code, int amount);

 private:
  void AddCurrencyCalls(CallTable& calls);
  void AddPieceCalls(CallTable& calls);
  backend::Balance Move(const PlayerId& player, std::string_view code, std::int64_t by);
  std::int64_t Sum(std::string_view pieces) const;
  backend::Inventory InventoryOf(const PlayerId& player);
  // With `pays` the price is taken in the same transaction as the grant.
  void Buy(const PlayerId& player, const backend::ShopOrder& order, bool pays);

  Database& database;
  PlayerDirectory& players;
  const BackendSettings& settings;
  std::vector<backend::StoreItem> store;
};

}  // namespace orlimar

#pragma once

#include "lobby/hub/shop/shop_tile.hpp"
#include "lobby/hub/shop/shop_view.hpp"

namespace orlimar {

// Sells avatars and frames for coins, and equips what the player owns. It sits on the view's dialog, so its tiles are
// built when that is first opened.
class ShopUIManager : public Singleton<ShopUIManager> {
 public:
  ShopUIManager(Node& node, ShopView view);

  void ShowStorePanel();
  void HideShopPanel();
  void Equip(ShopItemUI& tile);

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.clear(); }

  void InitShopItems();
  void InitItems(const std::vector<ShopItem>& items, ScrollList& page, ShopItemKind kind);
  void UpdateItems();
  void ShowTab(const ShopTab& shown, const ShopTab& other);
  void Choose(ShopItemUI* tile);
  void Press(ShopItemUI& tile);
  void Buy();
  void Bought(ShopItemUI& tile, int price);
  Routine CoinDeductAnim(int currentCoinAmount);

  ShopView view;
  std::vector<ShopItemUI*> tiles;
  ShopItemUI* chosen = nullptr;
  std::vector<Subscription> subscriptions;
  RoutineHandle counting;
};

}  // namespace orlimar

#pragma once

#include "account/shop/shop_stock.hpp"
#include "lobby/hub/hub_widgets.hpp"

namespace orlimar {

enum class ShopItemKind { kAvatar, kFrame };

// An item of the stock, with what it takes to have it. The node is named by the item's id.
class ShopItemUI : public Button {
 public:
  static constexpr Vec2 kSize{140, 178};

  ShopItemUI(Node& parent, std::string name, const ShopItem& item, ShopItemKind kind);

  // Shows the item as it stands in the stock now.
  void Refresh();
  // The chosen tile has a border and takes no taps.
  void SetChosen(bool chosen);
  bool IsInUse() const;
  void ShowItemIn(const Portrait& wearer) const;

  Caption ItemName() const;
  Caption Category() const;

  const ShopItem& item;
  const ShopItemKind kind;

 private:
  Caption Terms() const;

  Portrait portrait;
  Plate& tag;
  Label& terms;
  Plate& itemBorderObj;
};

}  // namespace orlimar

/*
 * Draws one stock item as a button with a portrait, a category, a name and a tag for its terms.
 * The item is held by reference, so Refresh sees changed terms without being handed them, and the
 * item must stay at its address as long as the tile lives. Ownership comes from the item's price
 * type, whereas being in use is worked out from the session's avatar or frame index. ShowItemIn
 * serves both the tile's own portrait and the preview card.
 */
#include "lobby/hub/shop/shop_tile.hpp"

#include "account/profile/faces.hpp"
#include "account/session.hpp"

namespace orlimar {
namespace {

// The picture that came with the player's sign-in.
constexpr std::string_view kOwnPictureId = "fb_dp";
constexpr Vec2 kPictureAt{0, 17};

Caption InBothLanguages(const std::string& english, const std::string& bangla) {
  return {english, bangla.empty() ? english : bangla};
}

}  // namespace

// Members are built in their declared order, which puts item and kind before the portrait, and the
// tag before the label placed on it.
ShopItemUI::ShopItemUI(Node& parent, std::string name, const ShopItem& item, ShopItemKind kind)
    : Button(parent, std::move(name), {theme::kRow, theme::kStrong}),
      item(item),
      kind(kind),
      portrait(AddPortrait(face, kPictureAt, kind == ShopItemKind::kAvatar ? 107 : 88)),
      tag(AddPlate(face, "tag", At(0, -68, 126, 28), theme::kPill)),
      terms(AddLabel(tag, "terms", Filling(2), theme::kAmount.Sized(16))),
      itemBorderObj(Hidden(AddPlate(face, "border", Filling(), theme::Ring(theme::kGold, 3, theme::kRow.radius)))) {
  portrait.frame.SetActive(kind == ShopItemKind::kFrame);
  AddLabel(face, "category", At(0, 75, 128, 22), theme::kCaption.Sized(14), Category());
  AddLabel(face, "item_name", At(0, -40, 128, 26), theme::kStrong.Sized(18), ItemName());
  Refresh();
}

void ShopItemUI::Refresh() {
  // The sign-in picture's tile is shown only while the session has a URL for that picture.
  if (item.itemId == kOwnPictureId) SetActive(!PlayfabConstants::Instance()->PlayerAvatarURL().empty());
  if (kind == ShopItemKind::kFrame) ShowOwnAvatar(portrait.picture);
  ShowItemIn(portrait);
  const bool owned = item.priceType == PriceType::OWNED;
  tag.SetStyle(owned && IsInUse() ? theme::kGreenPill : theme::kPill);
  // Gold marks what is not owned, green what is owned but not worn, and white is used on the green
  // pill of an owned item in use.
  terms.SetColor(!owned ? theme::kGold : IsInUse() ? kWhite : theme::kGreen);
  SetCaption(terms, Terms());
}

Caption ShopItemUI::Terms() const {
  switch (item.priceType) {
    case PriceType::OWNED:
      return IsInUse() ? Caption("In use", "ব্যবহৃত হচ্ছে") : Caption("Owned", "আপনার");
    case PriceType::ADD:
      return Caption("0/") + item.adNo;
    case PriceType::LEVEL:
      return Caption("Level : ", "লেভেল : ") + item.levelNo;
    case PriceType::PRICE:
      return Caption("Coin : ", "কয়েন : ") + item.price;
    case PriceType::FREE:
      break;
  }
  return {"Free", "ফ্রি"};
}

void ShopItemUI::SetChosen(bool chosen) {
  itemBorderObj.SetActive(chosen);
  SetTouchable(!chosen);
}

bool ShopItemUI::IsInUse() const {
  const PlayfabConstants& session = *PlayfabConstants::Instance();
  return item.indexNo == (kind == ShopItemKind::kAvatar ? session.PlayerAvatarIndex() : session.FrameIndex());
}

void ShopItemUI::ShowItemIn(const Portrait& wearer) const {
  // A frame leaves the wearer's picture alone, which is why Refresh draws the player's avatar
  // first on frame tiles.
  if (kind == ShopItemKind::kFrame) return ShowFrame(wearer.frame, item.indexNo);
  ShowAvatar(wearer.picture, item.indexNo, PlayfabConstants::Instance()->PlayerAvatarURL());
}

Caption ShopItemUI::ItemName() const { return InBothLanguages(item.itemName, item.banglaName); }

Caption ShopItemUI::Category() const { return InBothLanguages(item.itemCategory, item.banglaCategory); }

}  // namespace orlimar

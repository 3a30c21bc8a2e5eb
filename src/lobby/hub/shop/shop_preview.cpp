/*
 * Fills the shop's preview card, either with the player's current look or with the item of a tile.
 * PreviewItem lets the tile dress the portrait, then turns the item's price type into an Offer,
 * whose two captions and flag drive the price line and the button. PreviewOwnLook takes the
 * portrait back to the session's avatar and frame and hides the button, so it has to follow when a
 * choice is dropped.
 */
#include "lobby/hub/shop/shop_preview.hpp"

#include "account/profile/faces.hpp"
#include "account/session.hpp"

namespace orlimar {
namespace {

struct Offer {
  Caption terms;
  Caption action;
  bool canBeTaken;
};

// The word fills the first placeholder in both languages: an avatar priced 500 gives "AVATAR'S
// PRICE : 500" with "Buy AVATAR".
Offer OfferOf(const ShopItem& item, const Caption& word) {
  const Caption owned = Caption("{} OWNED", "{} আপনার আছে").With(word);
  const Caption use = Caption("USE {}", "{} ব্যবহার করুন").With(word);
  switch (item.priceType) {
    case PriceType::OWNED:
      // The shop screen equips an owned item right after previewing it, so the button already
      // reads as equipped and takes no tap.
      return {owned, {"Equiped", "ব্যবহৃত হচ্ছে"}, false};
    case PriceType::PRICE:
      return {Caption("{}'S PRICE : {}", "{}ের দাম : {}").With(word, item.price),
              Caption("Buy {}", "{} কিনুন").With(word), true};
    case PriceType::ADD:
      return {Caption("WATCH AD : ", "বিজ্ঞাপন দেখুন : ") + item.adNo, use, true};
    case PriceType::LEVEL:
      return {Caption("{} ENABLE AFTER : {} LEVEL", "{} খুলবে : {} লেভেলের পরে").With(word, item.levelNo), use, false};
    case PriceType::FREE:
      break;
  }
  return {owned, {"Equip", "ব্যবহার করুন"}, false};
}

}  // namespace

void PreviewOwnLook(const PreviewView& view) {
  ShowOwnAvatar(view.portrait.picture);
  ShowFrame(view.portrait.frame, PlayfabConstants::Instance()->FrameIndex());
  SetCaption(view.PreviewItemText, {"Your Look", "আপনার সাজ"});
  // A name is shown as it was typed, in either language.
  StopFollowingLanguage(view.PreviewItemQuantityText);
  view.PreviewItemQuantityText.SetText(PlayfabConstants::Instance()->PlayerName());
  SetCaption(view.PreviewItemValidityText, Caption());
  SetCaption(view.PreviewItemPriceText, {"Pick an item to try it on.", "পরে দেখতে একটি বেছে নিন।"});
  view.PreviewBuyBtn.SetActive(false);
}

void PreviewItem(const PreviewView& view, const ShopItemUI& tile) {
  const bool isAvatar = tile.kind == ShopItemKind::kAvatar;
  const Caption word = isAvatar ? Caption("AVATAR", "অবতার") : Caption("FRAME", "ফ্রেম");
  // Only one layer of the portrait changes here: trying avatar 3 and then frame 2 shows both
  // together until PreviewOwnLook resets them.
  tile.ShowItemIn(view.portrait);
  SetCaption(view.PreviewItemText, Caption("Preview {}", "{} দেখুন").With(word));
  SetCaption(view.PreviewItemValidityText, Caption("CATEGORY : ", "ধরন : ") + tile.Category());
  SetCaption(view.PreviewItemQuantityText, Caption("NAME : ", "নাম : ") + tile.ItemName());

  const Offer offer = OfferOf(tile.item, word);
  SetCaption(view.PreviewItemPriceText, offer.terms);
  SetCaption(view.PreviewBuyBtn, offer.action).SetInteractable(offer.canBeTaken);
  view.PreviewBuyBtn.SetActive(true);
}

}  // namespace orlimar

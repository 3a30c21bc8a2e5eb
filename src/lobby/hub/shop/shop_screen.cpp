/*
 * Runs the shop dialog: tiles are built once from the stock, a tap chooses and previews one, and
 * owned items are equipped while priced ones are bought with coins. Enabling the screen subscribes
 * to the login, stock and balance events and disabling it drops them, so outside changes reach the
 * tiles through UpdateItems only in between. A purchase goes from Buy through the stock's callback
 * to Bought, which presses the tile again. The tiles and the chosen pointer are the shared state,
 * and Choose is the one method that changes the latter.
 */
#include "lobby/hub/shop/shop_screen.hpp"

#include "account/back_key.hpp"
#include "account/coins/coin_system.hpp"
#include "account/coins/virtual_currency.hpp"
#include "account/login/authentication.hpp"
#include "engine/stage.hpp"
#include "lobby/hub/backend_hub.hpp"
#include "lobby/hub/shop/shop_preview.hpp"
#include "services/adverts/ad_manager.hpp"
#include "services/sound/audio_manager.hpp"
#include "services/toast/toast.hpp"

namespace orlimar {
namespace {

constexpr double kRefreshDelay = 1;
constexpr int kCountSteps = 34;
constexpr double kCountStepSeconds = 0.01;

int Balance() { return CoinSystem::Instance()->GetBalance(); }

}  // namespace

ShopUIManager::ShopUIManager(Node& node, ShopView shopView) : Singleton(node), view(shopView) {
  view.close.OnClick(*this, [this] { HideShopPanel(); });
  PressOnBackKey(view.dialog, view.close);
  view.avatars.tabButton.OnClick(*this, [this] { ShowTab(view.avatars, view.frames); });
  view.frames.tabButton.OnClick(*this, [this] { ShowTab(view.frames, view.avatars); });
  view.preview.PreviewBuyBtn.OnClick(*this, [this] { Buy(); });
  ShowTab(view.avatars, view.frames);
}

void ShopUIManager::ShowStorePanel() {
  PlayClick();
  if (Use<BackendClient>().IsOnline()) return view.dialog.Open();
  ShowToast(Caption("No Internet Connection...", "ইন্টারনেট সংযোগ নেই...").Text());
}

void ShopUIManager::HideShopPanel() {
  PlayClick();
  if (const auto adverts = AdManager::Instance()) adverts->ShowInterstitialAdForced();
  view.dialog.Close();
}

void ShopUIManager::OnEnable() {
  auto& login = *HazariPlayfabAuthentication::Instance();
  // Kept in a vector that OnDisable clears; without that, each reopening would add another set of
  // handlers.
  subscriptions.push_back(login.OnLogInWithCustomIdEvent.Subscribe([this] { InitShopItems(); }));
  subscriptions.push_back(login.OnLogInWithFacebookIdEvent.Subscribe([this] { InitShopItems(); }));
  subscriptions.push_back(ShopStock::Instance()->changed.Subscribe([this] { UpdateItems(); }));
  subscriptions.push_back(
      PlayfabVirtualCurrency::Instance()->balanceRead.Subscribe([this] { view.coins.SetAmount(Balance()); }));
  subscriptions.push_back(GetStage().input.textTyped.Subscribe([](const std::string& typed) {
    if (typed == " ") ShopStock::Instance()->Refresh();
  }));

  view.coins.SetAmount(Balance());
  Choose(nullptr);
  PreviewOwnLook(view.preview);
  InitShopItems();
}

void ShopUIManager::InitShopItems() {
  // Logins and reopenings come here again, so tiles are made only while there are none; a
  // catalogue that was empty at first gets another chance.
  if (tiles.empty()) {
    InitItems(ShopStock::Instance()->AvatarItems(), view.avatars.page, ShopItemKind::kAvatar);
    InitItems(ShopStock::Instance()->FrameItems(), view.frames.page, ShopItemKind::kFrame);
  }
  if (tiles.empty())
    view.note.Say("icons/shop", {"The shop's catalogue could not be read.", "দোকানের তালিকা পড়া যায়নি।"});
  UpdateItems();
  After(kRefreshDelay, [] { ShopStock::Instance()->Refresh(); });
}

void ShopUIManager::InitItems(const std::vector<ShopItem>& items, ScrollList& page, ShopItemKind kind) {
  for (const ShopItem& item : items) {
    auto& tile = page.content.AddChild<ShopItemUI>(item.itemId, At({0, 0}, ShopItemUI::kSize), item, kind);
    // Capturing the local reference binds the tile itself, and the vector keeps bare pointers to
    // nodes of the page, so a tile must not be removed while this screen can still use it.
    tile.OnClick(*this, [this, &tile] { Press(tile); });
    tiles.push_back(&tile);
  }
}

void ShopUIManager::UpdateItems() {
  for (ShopItemUI* tile : tiles) tile->Refresh();
  if (!chosen) return;
  if (chosen->item.priceType != PriceType::OWNED || chosen->IsInUse()) return PreviewItem(view.preview, *chosen);
  // It has turned out to be the player's: one more tap equips it.
  Choose(nullptr);
  PreviewOwnLook(view.preview);
}

void ShopUIManager::ShowTab(const ShopTab& shown, const ShopTab& other) {
  ShowChosenTab(shown.tabButton, other.tabButton);
  for (const ShopTab* tab : {&shown, &other}) {
    tab->page.SetActive(tab == &shown);
    tab->tabButton.SetTouchable(tab != &shown);
  }
}

void ShopUIManager::Choose(ShopItemUI* tile) {
  if (chosen) chosen->SetChosen(false);
  chosen = tile;
  if (chosen) chosen->SetChosen(true);
}

void ShopUIManager::Press(ShopItemUI& tile) {
  Choose(&tile);
  PreviewItem(view.preview, tile);
  if (tile.item.priceType == PriceType::OWNED && !tile.IsInUse()) Equip(tile);
}

void ShopUIManager::Equip(ShopItemUI& tile) {
  PlayFabScript& hub = *PlayFabScript::Instance();
  // The selection must precede UpdateItems, because IsInUse compares the item's index with the
  // session's.
  tile.kind == ShopItemKind::kAvatar ? hub.SelectAvatarButton(tile.item.indexNo) : hub.SelectFrame(tile.item.indexNo);
  UpdateItems();
  view.buyParticle.Play();
  PlayClick();
  ShowToast(Caption("Sucessfully Equiped!!!", "ব্যবহার করা হয়েছে!").Text());
}

void ShopUIManager::Buy() {
  if (!chosen || chosen->item.priceType != PriceType::PRICE) return;
  const int price = chosen->item.price;
  if (CoinSystem::Instance()->HasEnoughBalance(price)) {
    // The tile and the price are copied into the callback, since chosen may point elsewhere or be
    // null by the time it runs.
    ShopStock::Instance()->Buy(chosen->item, Guard([this, tile = chosen, price] { Bought(*tile, price); }));
  } else {
    ShowToast(Caption("Oops !! not enough coin", "যথেষ্ট কয়েন নেই").Text());
  }
  PlayClick();
}

void ShopUIManager::Bought(ShopItemUI& tile, int price) {
  ShopStock::Instance()->Refresh();
  Press(tile);
  // Ends a count still running from an earlier purchase, so that two routines do not write to the
  // same pill.
  counting.Stop();
  counting = StartRoutine(CoinDeductAnim(Balance() + price));
  ShowToast(Caption("Purchase Complete !!!", "কেনা হয়ে গেছে!").Text());
  view.buyParticle.Play();
}

// Plays the spending rather than tracing it exactly: with a balance of 1500 after paying 500 it
// starts from 2000, shows 1999 down to 1966 in 34 steps of 0.01 seconds, then jumps to 1500.
Routine ShopUIManager::CoinDeductAnim(int currentCoinAmount) {
  for (int step = 0; step < kCountSteps; ++step) {
    co_await Seconds(kCountStepSeconds);
    view.coins.SetAmount(--currentCoinAmount);
  }
  view.coins.SetAmount(Balance());
}

}  // namespace orlimar

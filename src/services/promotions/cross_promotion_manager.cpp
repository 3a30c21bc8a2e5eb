/*
 * Brings together a promotion's picture and the widgets to show it on, which may come in either
 * order. SetCrossPromotion fetches the picture and ShowPromo stores the widgets; both lead to
 * ShowPromoUpdate, which shows the promotion when the two are there and showings are left.
 */
#include "services/promotions/cross_promotion_manager.hpp"

#include "base/log.hpp"
#include "platform/device/device.hpp"
#include "services/promotions/saf_manager.hpp"

namespace orlimar {

void CrossPromotionManager::Init() {
  UseCacheFile("cross_promotion_data.json");
  feed = SAFManager::Instance()->CrossPromotionData.Subscribe([this](const auto& info) { SetCrossPromotion(info); });
}

void CrossPromotionManager::SetCrossPromotion(const std::optional<CrossPromoInfo>& info) {
  auto& data = crossPromotionData;
  if (info) {
    data = {info->title, info->message, info->imageURL, info->appStoreURL, info->appearCountPerUser, data.ImageBytes};
  } else if (auto cached = LoadCache<CrossPromotionData>()) {
    data = std::move(*cached);
    // The cached limit replaces the default number of showings for this run.
    SAFManager::Instance()->CrossPromoShowCount = data.appearCountPerUser;
  } else {
    return LogDebug("Cross Promo Data null !");
  }
  FetchPicture(data, data.Fields(), [this](const Sprite& picture) {
    mySprite = picture;
    ShowPromoUpdate();
  });
}

void CrossPromotionManager::ShowPromo(Handle<Button> promoButton, Handle<Image> promoImage, Handle<Label> text,
                                      Handle<SAFPopUp> pop) {
  promotionButton = std::move(promoButton);
  promotionButtonImage = std::move(promoImage);
  dataText = std::move(text);
  popup = std::move(pop);
  // Without a picture yet, the callback in SetCrossPromotion does this when one arrives.
  if (mySprite) ShowPromoUpdate();
}

void CrossPromotionManager::ShowPromoUpdate() {
  int& showingsLeft = SAFManager::Instance()->CrossPromoShowCount;
  if (showingsLeft <= 0) return;
  if (promotionButton) {
    // This method runs for each new picture and each ShowPromo, so the handler is rebound instead
    // of added once more.
    promotionButton->clicked.Rebind(*this, [this] { PromotionButtonPass(); });
    // Without an image of its own, the promotion uses the button's icon. The comparison of
    // addresses further down recognises this case and tells the button as well.
    if (!promotionButtonImage) promotionButtonImage = promotionButton->icon;
  }
  if (!mySprite) LogDebug("No Promo Sprite !");
  if (!promotionButton || !mySprite) return LogDebug("Cross promo data not found !");

  promotionButton->Parent()->SetActive(true);
  if (promotionButtonImage.Get() == &promotionButton->icon) promotionButton->SetIcon(mySprite);
  promotionButtonImage->SetSprite(mySprite);
  // Counted only here, after the checks, so an attempt without a button or picture costs no
  // showing.
  --showingsLeft;
  if (dataText) dataText->SetText(crossPromotionData.Title + "\n" + crossPromotionData.Text);
}

void CrossPromotionManager::PromotionButtonPass() {
  const auto& data = crossPromotionData;
  // With a pop-up, the link waits for the pop-up's own button.
  if (popup) return popup->Show(mySprite, data.Title, data.Text, data.AppUrl, true);
  Use<Device>().OpenLink(data.AppUrl);
}

}  // namespace orlimar

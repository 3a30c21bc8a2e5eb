#pragma once

#include "services/promotions/remote_feature.hpp"
#include "services/promotions/saf_pop_up.hpp"

namespace orlimar {

// Promotes a partner's app on a button of the lobby, once a picture for it has been loaded.
class CrossPromotionManager : public RemoteFeature {
 public:
  using RemoteFeature::RemoteFeature;

  void Init();
  // Without `info`, the cached promotion.
  void SetCrossPromotion(const std::optional<CrossPromoInfo>& info);
  // Any of the four may be missing. Showing the promotion activates the button's parent.
  void ShowPromo(Handle<Button> promoButton, Handle<Image> promoImage, Handle<Label> text, Handle<SAFPopUp> pop);
  void ShowPromoUpdate();
  void PromotionButtonPass();
  const CrossPromotionData& GetPromoData() const { return crossPromotionData; }

 private:
  CrossPromotionData crossPromotionData;
  Sprite mySprite;
  Handle<Button> promotionButton;
  Handle<Image> promotionButtonImage;
  Handle<Label> dataText;
  Handle<SAFPopUp> popup;
  Subscription feed;
};

}  // namespace orlimar

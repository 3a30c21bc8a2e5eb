/*
 * Swaps a table's pictures, shows or hides its parts and passes on presses of its two menu buttons
 * as signals. Each part is looked up through a handle first, so a scene may supply only some of
 * them. TableSelector is separate and merely picks a table top for one image.
 */
#include "games/poker/card_game_background.hpp"

#include <array>

namespace orlimar::poker {

CardGameBackground::CardGameBackground(Node& node, BackgroundParts given) : Singleton(node), parts(std::move(given)) {
  if (parts.backButton) parts.backButton->OnClick(*this, [this] { OnBackClicked.Raise(); });
  if (parts.settingButton) parts.settingButton->OnClick(*this, [this] { OnSettingClicked.Raise(); });
}

void CardGameBackground::SetRandomImage() {
  // An empty list leaves its picture as the scene built it, shown or hidden. A picture drawn from
  // a list is also switched on.
  if (!parts.backgroundSprites.empty()) SetBackground(GetRandom().Pick(parts.backgroundSprites), true);
  if (!parts.dealerSprites.empty()) SetDealer(GetRandom().Pick(parts.dealerSprites), true);
  if (!parts.tableSprites.empty()) SetTable(GetRandom().Pick(parts.tableSprites), true);
}

void CardGameBackground::UpdateSprite(const Handle<Image>& image, Sprite sprite, bool isActive) {
  if (image) image->SetSprite(std::move(sprite)).SetActive(isActive);
}

void CardGameBackground::Show(const Handle<Node>& part, bool isActive) {
  if (part) part->SetActive(isActive);
}

void TableSelector::Start() {
  static constexpr std::array tableBGs{"tables/poker", "themes/0/table", "themes/2/table", "themes/4/table",
                                       "themes/5/table"};
  table.SetSprite(GetRandom().Pick(tableBGs));
}

}  // namespace orlimar::poker

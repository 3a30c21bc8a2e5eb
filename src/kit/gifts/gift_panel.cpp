/*
 * Builds the gift dialog over a given parent and returns references to the parts its owner has to
 * listen to. BuildGiftPanel makes two tabs and two pages, then fills one page with the popular
 * gifts and the other with the whole catalogue. A popular gift therefore has a tile on both pages,
 * and both tiles carry the same catalogue index. GiftTabPanel lives on the dialog and switches the
 * pages. The tiles get no click action here.
 */
#include "kit/gifts/gift_panel.hpp"

#include "kit/gifts/gift_catalogue.hpp"
#include "kit/table/coin_pill.hpp"
#include "services/language/caption.hpp"
#include "services/sound/audio_manager.hpp"

namespace orlimar {
namespace {

// The felt between the four seats' badges, below the pot and above the player's hand, so that the panel covers no part
// of a seat.
constexpr Vec2 kPanelSize{720, 340};
constexpr float kPanelY = -24;
constexpr Vec2 kTileSize{106, 168};
constexpr float kTilePitch = 114;
constexpr Vec2 kTabSize{190, 48};
constexpr Vec2 kRightTab{103, 62};
constexpr ButtonStyle kTile{theme::kRow, theme::kStrong};
constexpr float kChosenTabRim = 5;

GiftButton AddTile(Node& page, int gift, float x) {
  const GiftKind& kind = kGifts[gift];
  Button& tile = AddButton(page, std::string("gift_") + kind.name, At({x, -68}, kTileSize), kTile);
  AddImage(tile.face, "picture", At(0, 24, 88, 88), kind.art);
  CoinPill& price = AddCoinPill(tile.face, "price", At(0, -56, 94, 34));
  price.SetAmount(kind.price);
  // The index is the gift's place in kGifts, not its place on the page, so it means the same gift
  // whichever page was pressed.
  return {tile, LocalDigits(price.text), gift};
}

std::vector<GiftButton> FillPage(Node& page, bool popularOnly) {
  const auto belongs = [popularOnly](const GiftKind& kind) { return kind.popular || !popularOnly; };
  // Centres the row on the page: four tiles at a pitch of 114 start at -171 and go on to -57, 57
  // and 171.
  float x = -kTilePitch * static_cast<float>(std::ranges::count_if(kGifts, belongs) - 1) / 2;
  std::vector<GiftButton> tiles;
  for (int gift = 0; gift < kGiftCount; ++gift) {
    // x moves on only when a tile is added, so a gift that is left out leaves no gap.
    if (belongs(kGifts[gift])) tiles.push_back(AddTile(page, gift, std::exchange(x, x + kTilePitch)));
  }
  return tiles;
}

// The tab of the shown page cannot be pressed, so the page brings a bright one to lie over it.
Node& AddPage(Node& panel, Vec2 tab, const Caption& title) {
  Node& page = AddGroup(panel, "page");
  AddPlate(page, "chosen_tab", At(tab, kTabSize + kChosenTabRim), theme::kPrimary.plate);
  AddLabel(page, "page_title", At(tab, kTabSize), theme::kPrimary.text, title);
  return page;
}

}  // namespace

GiftTabPanel::GiftTabPanel(Node& node, std::array<Button*, 2> tabs, std::array<Node*, 2> pages)
    : Component(node), giftTabButtons(tabs), giftPanels(pages) {
  // A tab and its page share an index, so both arrays must be in the same order.
  for (int page : {0, 1}) WithClick(*tabs[page]).OnClick(*this, [this, page] { ShowPage(page); });
  ShowPage(0);
}

void GiftTabPanel::ShowPage(int shown) {
  for (int page : {0, 1}) {
    giftPanels[page]->SetActive(page == shown);
    giftTabButtons[page]->SetInteractable(page != shown);
  }
}

GiftPanelView BuildGiftPanel(Node& parent) {
  Dialog& dialog = AddDialog(parent, "gift_panel", kPanelSize);
  dialog.panel.SetPosition({0, kPanelY});
  dialog.dimmer.SetStyle(theme::Flat(theme::kDimmer.top.WithAlpha(1)));
  SetCaption(dialog.AddTitle(), {"Send a Gift", "উপহার পাঠান"});

  const Caption popular{"Popular", "জনপ্রিয়"};
  const Caption all{"All Gifts", "সব উপহার"};
  const Vec2 leftTab{-kRightTab.x, kRightTab.y};
  const std::array tabs{&AddButton(dialog.panel, "popular_gifts", At(leftTab, kTabSize), theme::kPlain, popular),
                        &AddButton(dialog.panel, "all_gifts", At(kRightTab, kTabSize), theme::kPlain, all)};
  const std::array pages{&AddPage(dialog.panel, leftTab, popular), &AddPage(dialog.panel, kRightTab, all)};
  dialog.AddComponent<GiftTabPanel>(tabs, pages);
  // The view holds references into the dialog's nodes, so it is of use only as long as the dialog
  // exists.
  return {dialog, dialog.AddCloseButton(), FillPage(*pages[0], true), FillPage(*pages[1], false)};
}

}  // namespace orlimar

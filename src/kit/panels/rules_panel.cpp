/*
 * Shows a page of headed rules as a column of rows in a scrolling dialog. ShowPanel throws the old
 * rows away, builds new ones and adds up the heights that AddSection measures, then fits the list
 * and the panel to the sum before opening. The page itself is kept from construction and is not
 * altered.
 */
#include "kit/panels/rules_panel.hpp"

#include <algorithm>

#include "services/sound/audio_manager.hpp"

namespace orlimar {
namespace {

constexpr Vec2 kPanelSize{860, 600};
constexpr Vec2 kListSize{800, 486};
constexpr float kSectionWidth = 776;
constexpr float kPadding = 16;
constexpr float kTextWidth = kSectionWidth - 2 * kPadding - 8;
constexpr float kHeadingHeight = 36;
constexpr float kSectionGap = 10;

// Returns the section's height.
float AddSection(Node& content, const RulesSection& section) {
  Plate& row = AddPlate(content, "section", {}, theme::kRow);
  AddLabel(row, "heading", At(0, -kPadding / 2 - kHeadingHeight / 2, kTextWidth, kHeadingHeight).From(anchor::kTop),
           theme::kAmount.Left(), section.heading);
  Label& text = AddLabel(row, "rule_text", At(0, 0, kTextWidth, 0), theme::kBody.Sized(20).Left(), section.text);
  // The label is first made with the right width and no height, since the wrapped text can only be
  // measured once its width is known.
  const float height = text.NaturalSize().y + 2;
  text.Place(At(0, kPadding + height / 2, kTextWidth, height).From(anchor::kBottom));
  // The padding is 8 above the heading and 16 below the text, hence 1.5 times kPadding. A text 60
  // high gives a row of 36 + 60 + 24 = 120.
  row.SetSize({kSectionWidth, kHeadingHeight + height + 1.5f * kPadding});
  return row.Size().y;
}

}  // namespace

RulesPanel::RulesPanel(Node& node, RulesPage page)
    : Component(node),
      page(std::move(page)),
      dialog(AddDialog(node, "rules_panel", kPanelSize)),
      list(dialog.panel.AddChild<ScrollList>("rules_list", At({0, -35}, kListSize), kSectionGap)) {
  SetCaption(dialog.AddTitle(), Title());
  WithClick(dialog.AddCloseButton()).OnClick(*this, [this] { HidePanel(); });
}

// The sections are made at each showing, since their heights depend on the language. A page shorter than the list
// gets a shorter panel, and a longer one scrolls.
void RulesPanel::ShowPanel() {
  list.content.DestroyChildren();
  // Starts one gap short because the loop adds a gap after every section, the last included. Three
  // sections of 120 give -10 + 3 * 130 = 380.
  float height = -kSectionGap;
  for (const RulesSection& section : page) height += AddSection(list.content, section) + kSectionGap;
  // For a height of 380 the list has 106 to spare, so it shrinks to 380 and the panel to 494. From
  // 486 up nothing is spared and both keep their full size.
  const float spare = std::max(kListSize.y - height, 0.f);
  list.SetSize({kListSize.x, kListSize.y - spare});
  dialog.panel.SetSize({kPanelSize.x, kPanelSize.y - spare});
  // The list is reused, so it could still stand where the last reader left it.
  list.ScrollTo(0);
  dialog.BringToFront();
  dialog.Open();
}

}  // namespace orlimar

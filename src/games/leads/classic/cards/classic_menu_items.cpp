/*
 * Fits the table menu with the emoji panel and the settings panel of the game being played.
 */
#include "games/leads/classic/cards/classic_menu_items.hpp"

#include "games/leads/classic/cards/card_view_settings.hpp"
#include "games/leads/classic/cards/classic_emoji_panel.hpp"
#include "games/leads/classic/cards/new_emojis.hpp"

namespace orlimar::leads {

void AddClassicMenuItems(ClassicCards& cards, TableMenu& menu, std::function<int()> uniqueId) {
  // The game is recognised by its address, so the style must refer to the kHazari object itself.
  const bool isHazari = &cards.style.game == &kHazari;
  auto& emojis = menu.node.AddComponent<ClassicEmojiPanel>(menu.corners, isHazari ? kHazariAnswers : kNineCardAnswers,
                                                           isHazari ? nullptr : std::move(uniqueId));
  if (isHazari) {
    // Needs the emoji panel, which is therefore created first.
    cards.node.AddComponent<NewEmojis>(emojis);
    menu.node.AddComponent<HazariSettingsPanel>(menu.settings.view, cards);
  } else {
    menu.node.AddComponent<NineCardSettingsPanel>();
  }
}

}  // namespace orlimar::leads

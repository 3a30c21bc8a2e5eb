/*
 * Lays out what the tables of both games share, and returns it gathered in one OfflineTable. The
 * computer players' hands are added on their own, while the person's comes inside a PlayerHand and
 * is then entered as seat 0, so that the match loop can treat all four seats alike.
 */
#include "games/leads/offline/offline_table.hpp"

#include "games/leads/hand/lead_rules_page.hpp"
#include "kit/chat/emoji_visual.hpp"
#include "kit/table/table_menu.hpp"
#include "kit/table/table_theme.hpp"

namespace orlimar::leads {

OfflineTable BuildOfflineTable(Node& root, const OfflineDescription& description, bool isFirstLaunch) {
  AddThemedBackdrop(root, description.title);
  const LeadSeats seats = AddLeadSeats(root);

  PerSeat<Handle<LeadHand>> hands;
  for (int seat = 1; seat < kSeatCount; ++seat) {
    hands[seat] = AddLeadHand(root, description.rules, seat, kHandPlaces[seat]);
  }
  PlayerHand& playerHand = AddPlayerHand(root, description.rules, kHandPlaces[kOwnSeat]);
  hands[kOwnSeat] = playerHand.hand;
  // The first deal brings the buttons in.
  playerHand.buttons.bar.SetActive(false);

  LeadDisplay& display = AddLeadDisplay(root);
  CornerButtons& corners = AddTableMenu(root, {.rules = LeadRulesPage(description.rules)}).corners;
  const auto show = [](const std::string& emotion) { EmojiVisual::Instance()->ShowPlayerEmojiAnimation(emotion); };
  Button& emojiButton = AddEmojiButton(corners, show).button;

  // The cost is read once, here, so the table stays dressed or plain even if the current profile
  // changes later.
  return {.description = description,
          .isDressed = description.Cost() != 0,
          .isFirstLaunch = isFirstLaunch,
          .root = root,
          .seats = seats,
          .hands = hands,
          .playerHand = playerHand,
          .display = display,
          .corners = corners,
          .emojiButton = emojiButton};
}

}  // namespace orlimar::leads

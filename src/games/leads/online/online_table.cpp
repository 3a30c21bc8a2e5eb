/*
 * Lays out the table that both games share, from the backdrop to the menu, and hands back its
 * parts for the scene's components. The result refers to the description without copying it, so
 * the description has to outlive the table.
 */
#include "games/leads/online/online_table.hpp"

#include "games/leads/hand/lead_rules_page.hpp"
#include "kit/table/table_theme.hpp"

namespace orlimar::leads {

OnlineTable BuildOnlineTable(Node& root, const OnlineDescription& description) {
  AddThemedBackdrop(root, description.title);
  const LeadSeats seats = AddLeadSeats(root);
  PerSeat<Handle<LeadHand>> hands;
  for (int view = 1; view < kSeatCount; ++view) {
    hands[view] = AddLeadHand(root, description.rules, view, kHandPlaces[view], kOnlineHand);
  }
  PlayerHand& playerHand = AddPlayerHand(root, description.rules, kHandPlaces[kOwnSeat], kOnlineHand);
  // This fills the place that the loop left out, so a seat can look up its hand by view position
  // without asking whether it is the own one.
  hands[kOwnSeat] = playerHand.hand;
  // The first deal brings the buttons in.
  playerHand.buttons.bar.SetActive(false);
  return {.description = description,
          .root = root,
          .seats = seats,
          .hands = hands,
          .playerHand = playerHand,
          .display = AddLeadDisplay(root),
          .menu = AddTableMenu(root, {.rules = LeadRulesPage(description.rules), .othersPlayOn = true})};
}

}  // namespace orlimar::leads

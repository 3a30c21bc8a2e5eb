#pragma once

#include "kit/panels/rules_panel.hpp"
#include "rules/leads/lead_game.hpp"

namespace orlimar::leads {

// How the game is played, for a table's menu.
RulesPage LeadRulesPage(const LeadGame& game);

}  // namespace orlimar::leads

/*
 * Declares the builder of the poker help page for the table menu.
 */
#pragma once

#include "kit/panels/rules_panel.hpp"

namespace orlimar::poker {

RulesPage PokerRulesPage();

}  // namespace orlimar::poker

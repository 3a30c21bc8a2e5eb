/*
 * Two aggregates carry the widgets of the profile dialog and the name dialog from the functions
 * that build them to the code that drives them. Nearly all members are references, so the widgets
 * must outlive a copy, and a copy cannot be reassigned.
 */
#pragma once

#include "engine/ui/slider.hpp"
#include "engine/ui/text_input.hpp"
#include "lobby/hub/hub_widgets.hpp"
#include "lobby/panels/sliding_dialog.hpp"

namespace orlimar {

struct ProfileView {
  Dialog& dialog;
  Button& close;
  Portrait portrait;
  Label& name;
  Label& playerIdText;
  Image& playerCountryFlagImg;
  Label& playerLeaderboardRankText;
  Button& signIn;
  TextInput& nameInput;
  Button& done;
  Label& xpLevelText;
  Label& xpText;
  ProgressBar& progressBar;
  Label& coinText;
  Label& totalMatchPlayedText;
  Label& totalMatchWinText;
  Label& winRationText;
};

ProfileView BuildProfileView(Node& parent);

struct NameView {
  SlidingDialog& dialog;
  Button& close;
  TextInput& nameText;
  Button& enter;
  Button& signIn;
};

NameView BuildNameView(Node& parent);

}  // namespace orlimar

/*
 * Restores the saved choice of profile picture at start and moves the white border whenever
 * another picture is chosen.
 */
#include "lobby/widgets/profile_borders.hpp"

#include "platform/device/preferences.hpp"

namespace orlimar {

void PlayerProfileScript::Start() { SelectedBorderColor(Use<Preferences>().GetInt("SelectedProfileIndex", -1)); }

void PlayerProfileScript::SelectedBorderColor(int index) {
  if (!InRow(index)) return;
  // The old border goes black first, so choosing the same index twice still ends white.
  UnSelectedBorderColor(std::exchange(previousSelectedprofilePicIndex, index));
  playerProfileBorder[index]->SetTint(kWhite);
}

void PlayerProfileScript::UnSelectedBorderColor(int index) {
  if (InRow(index)) playerProfileBorder[index]->SetTint(kBlack);
}

}  // namespace orlimar

/*
 * Lets a new deal start only if the wallet can cover the ante. The balance is checked here, not
 * charged; on refusal the lobby is already loading, so RestartTable does nothing more.
 */
#include "games/rummy/stakes.hpp"

#include "account/coins/coin_system.hpp"
#include "rules/rummy/table.hpp"
#include "services/services.hpp"

namespace orlimar::rummy {

bool AdmitToTable() {
  if (CoinSystem::Instance()->HasEnoughBalance(kAnte)) return true;
  ShowToast(Caption{"Not enough coins for another deal", "আরেক হাত খেলার মতো কয়েন নেই"});
  SceneLoader::Instance()->LoadMainMenu();
  return false;
}

void RestartTable() {
  if (AdmitToTable()) SceneLoader::Instance()->LoadGameScene(scene::kRummy);
}

}  // namespace orlimar::rummy

/*
 * Draws the computer opponents into parallel lists of picture, name and level, and logs the coin
 * balance, if there is a CoinSystem, when the component is destroyed.
 */
#include "kit/bots/fake_player_profile.hpp"

#include "account/coins/coin_system.hpp"
#include "kit/bots/bot_name_table.hpp"
#include "services/analytics/analytics_manager.hpp"

namespace orlimar {

FakePlayerProfile::FakePlayerProfile(Node& node) : Component(node) {
  if (!instance) instance = this;
}

void FakePlayerProfile::GenenateFakeProfileForOnlineToOfflineGame() {
  // The lists are emptied together because LoadBotProfile appends one entry to each, and index i
  // must mean the same opponent in all of them.
  playerImageIndexs.clear();
  playerNameIndexs.clear();
  playerLevels.clear();
  for (int opponent = 0; opponent < kOpponentCount; ++opponent) LoadBotProfile();
}

void FakePlayerProfile::LoadBotProfile() {
  BotProfile profile = BotNameTable::Draw(GetRandom());
  playerImageIndexs.push_back(std::to_string(profile.picture));
  playerNameIndexs.push_back(std::move(profile.name));
  playerLevels.push_back(0);
}

void FakePlayerProfile::OnDestroy() {
  if (const auto wallet = CoinSystem::Instance()) LogEvent("game_session_end", {{"total_coin", wallet->GetBalance()}});
}

}  // namespace orlimar

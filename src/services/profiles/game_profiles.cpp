/*
 * Looks up the costs of a table by its game and kind. `current` points into mAllProfiles, so a
 * cost set through SetProfileEntryCost shows in the running profile at once, and the vector must
 * not be resized while that pointer is in use.
 */
#include "services/profiles/game_profiles.hpp"

#include <array>

#include "base/log.hpp"

namespace orlimar {
namespace {

// Both lists are indexed by the enum values and must keep their order.
constexpr std::array kGameNames{"HAZARI", "NINE_CARD"};
constexpr std::array kTableNames{"OFFLINE", "GOA", "DUBAI"};

}  // namespace

std::vector<GameProfile> StandardGameProfiles() {
  using enum GameType;
  using enum TableType;
  // Costs left out are 0, which makes the OFFLINE tables practice tables.
  return {{HAZARI, OFFLINE},    {HAZARI, GOA, 250},       {HAZARI, DUBAI, 1000},
          {NINE_CARD, OFFLINE}, {NINE_CARD, GOA, 10, 10}, {NINE_CARD, DUBAI, 50, 50}};
}

void GameProfileSystem::SetCurrentProfile(GameType game, TableType table) {
  // A fallback must therefore choose its table first and call CarryPaidFee afterwards.
  paidFee = 0;
  current = Find(game, table);
  if (current) return;
  LogError("No game profile found with {} > {}", kGameNames.at(static_cast<int>(game)),
           kTableNames.at(static_cast<int>(table)));
}

int GameProfileSystem::GetProfileEntryCost(GameType game, TableType table) {
  const GameProfile* profile = Find(game, table);
  return profile ? profile->entryCost : 0;
}

void GameProfileSystem::SetProfileEntryCost(GameType game, TableType table, int entryFee) {
  for (GameProfile& profile : mAllProfiles) {
    if (profile.gameType == game && profile.tableType == table) profile.entryCost = entryFee;
  }
}

GameProfile* GameProfileSystem::Find(GameType game, TableType table) {
  for (GameProfile& profile : mAllProfiles) {
    if (profile.gameType == game && profile.tableType == table) return &profile;
  }
  return nullptr;
}

}  // namespace orlimar

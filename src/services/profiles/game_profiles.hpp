#pragma once

#include <utility>
#include <vector>

#include "engine/component.hpp"

namespace orlimar {

enum class GameType { HAZARI, NINE_CARD };
enum class TableType { OFFLINE, GOA, DUBAI };

// A cost of 0 makes a practice table.
struct GameProfile {
  GameType gameType = GameType::HAZARI;
  TableType tableType = TableType::OFFLINE;
  int entryCost = 0;    // of a Hazari match
  int perHandCost = 0;  // of a Nine Card match
};

// One for each game and kind of table.
std::vector<GameProfile> StandardGameProfiles();

// Carries the player's choice of table into the scene that is loaded next.
class GameProfileSystem : public Singleton<GameProfileSystem> {
 public:
  explicit GameProfileSystem(Node& node, std::vector<GameProfile> profiles = StandardGameProfiles())
      : Singleton(node), mAllProfiles(std::move(profiles)) {}

  // Without such a profile, an error is logged and none is running.
  void SetCurrentProfile(GameType game, TableType table);
  // Null until one is set. Its costs may be changed in place.
  GameProfile* GetCurrentGameProfile() const { return current; }
  // 0 without such a profile.
  int GetProfileEntryCost(GameType game, TableType table);
  void SetProfileEntryCost(GameType game, TableType table, int entryFee);
  bool IsOnline() const { return false; }

  // For a table that falls back to another: the fee that it took counts there, once. Choosing a table forgets it.
  void CarryPaidFee(int fee) { paidFee = fee; }
  int TakePaidFee() { return std::exchange(paidFee, 0); }

 private:
  GameProfile* Find(GameType game, TableType table);

  std::vector<GameProfile> mAllProfiles;
  GameProfile* current = nullptr;
  int paidFee = 0;
};

}  // namespace orlimar

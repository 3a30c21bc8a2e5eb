#pragma once

#include "services/profiles/game_profiles.hpp"
#include "services/scenes/scene_names.hpp"
#include "support/app_fixture.hpp"

namespace orlimar {

// A paid offline Hazari or Nine Card table, reached as matchmaking leaves it when it finds nobody.
class PaidTableTest : public AppTest {
 protected:
  static constexpr int kHazariFee = 250;
  static constexpr int kNineCardFee = 10;
  static constexpr int kCoins = 2000;

  void Choose(GameType game, int coins = kCoins) {
    // An empty lobby, which has no rewards to muddle the count.
    GetStage().scenes.Register(scene::kLobby, [](Node&) {});
    StartScratch();
    driver->Wait(1);
    driver->SetCoins(coins);
    GameProfileSystem::Instance()->SetCurrentProfile(game, TableType::GOA);
  }
  void Open(const std::string& sceneName) {
    driver->Open(sceneName);
    driver->Until(5, sceneName);
    driver->Until(5, "seat_0");
  }
  void SitDown(GameType game, int coins = kCoins) {
    Choose(game, coins);
    Open(game == GameType::HAZARI ? scene::kHazariOffline : scene::kNineCardOffline);
  }

  Node& AtSeat(int seat, std::string_view name) { return *driver->Get("seat_" + std::to_string(seat)).Find(name); }
  int NumberAt(int seat, std::string_view name) { return std::stoi(*AtSeat(seat, name).ShownText()); }
  int Number(std::string_view name) { return std::stoi(driver->TextOf(name)); }
};

}  // namespace orlimar

#pragma once

#include <string>
#include <vector>

#include "engine/component.hpp"

namespace orlimar {

// The three computer opponents that matchmaking announces and the offline table then seats. It lives in the utility
// scene, so its end is the end of the play session, which it reports.
class FakePlayerProfile : public Component {
 public:
  static constexpr int kOpponentCount = 3;

  explicit FakePlayerProfile(Node& node);
  // The first one made.
  static Handle<FakePlayerProfile> Instance() { return instance; }

  // Replaces the opponents with three new ones.
  void GenenateFakeProfileForOnlineToOfflineGame();

  // Entry i of each belongs to opponent i. The pictures are picture texts, as a room's computer player may have a
  // photograph.
  std::vector<std::string> playerImageIndexs;
  std::vector<std::string> playerNameIndexs;
  // 0 until a search has shown the opponent with a level.
  std::vector<int> playerLevels;

 private:
  void Start() override { GenenateFakeProfileForOnlineToOfflineGame(); }
  void OnDestroy() override;
  void LoadBotProfile();

  static inline Handle<FakePlayerProfile> instance;
};

}  // namespace orlimar

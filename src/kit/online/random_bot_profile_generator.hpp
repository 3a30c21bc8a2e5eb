#pragma once

#include <array>
#include <deque>
#include <set>

#include "engine/component.hpp"
#include "kit/online/lobby_player.hpp"

namespace orlimar {

// The profiles of the computer players in rooms. It lives in the utility scene.
class RandomBotProfileGenerator : public Singleton<RandomBotProfileGenerator> {
 public:
  static constexpr std::array BotNames{"AngryBot", "BanglaBot", "BossBot",    "CyberBot", "DjBot",
                                       "MagicBot", "PartyBot",  "SamuraiBot", "SlavBot",  "VampBot"};

  explicit RandomBotProfileGenerator(Node& node) : Singleton(node) {}

  // One that passes for a person. A name comes back only after half of its list has been handed out.
  LobbyPlayer GetRandomProfile();
  // An open robot. One comes back only after half of the others, so that a table never seats the same robot twice.
  LobbyPlayer GetBotProfile();

 private:
  bool CheckIfBotIsAlreadyInUse(int botId, bool boy);
  std::string DrawPicture(int botId, bool boy);

  std::set<int> usedBotBoy, usedBotGirl;
  std::deque<int> recentRobots;
};

}  // namespace orlimar

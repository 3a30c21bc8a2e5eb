#pragma once

#include <functional>
#include <vector>

#include "engine/ui/widgets.hpp"

namespace orlimar {

// What a label shows while the coins land.
struct CoinCounter {
  Handle<Label> label;
  long long start = 0;
  // Added at each landing.
  long long step = 0;
  // Asked at the last landing. Without it the label keeps its count.
  std::function<long long()> finalValue;
};

struct CoinFlight {
  // Canvas points. The coins leave from each source in turn.
  std::vector<Vec2> sources;
  Vec2 target{0, 0};
  int count = 30;
  // How far the coins scatter, in world units.
  float radius = 0.75f;
  float spawnDelay = 0.01f;
  // A coin waits 0.3 to 0.8 s before it sets off: from its creation, or else from the end of its scatter.
  bool waitsAfterScatter = false;
  Sprite sprite = "coin";
  float side = 36;
  CoinCounter counter;
  // Coins that leave a panel fly above the panels; others keep under them, so that a panel opened meanwhile covers
  // them.
  bool fromPanel = true;
  std::function<void()> onLanding;
  // After the last landing and before the counter's final value is asked; at once if there is no coin to fly.
  std::function<void()> onFinished;
};

// Bursts coins out of the sources and swings them into the target. It makes no sound. Flights do not
// disturb one another. Each ends, with no more callbacks, when `parent` or the returned node is destroyed.
Handle<Node> FlyCoins(Node& parent, CoinFlight flight);

}  // namespace orlimar

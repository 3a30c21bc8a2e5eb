/*
 * Bursts a number of coins out of one or more sources and swings them into a target, counting a
 * label up as they arrive. FlyCoins adds a node that owns the whole flight, and Launch schedules
 * both moves of every coin at once, told apart only by their delays. Each arrival goes through
 * Land, and the arrival that brings the tally up to the coin count ends the flight through Finish.
 */
#include "services/effects/coin_flight.hpp"

namespace orlimar {
namespace {

constexpr float kScatterSeconds = 0.3f;
constexpr float kLeastWait = 0.3f;
constexpr float kLongestWait = 0.8f;
constexpr float kPathSeconds = 1;

Vec2 PointInUnitCircle(Random& random) {
  const Vec2 heading = Direction(random.Between(0, 360));
  // The square root spreads the points evenly over the area. A value of 0.25 gives radius 0.5, so
  // a quarter of the points share the inner quarter of the disc; without the root they would crowd
  // the middle.
  return heading * std::sqrt(random.Value());
}

class FlyingCoins : public Node {
 public:
  FlyingCoins(Node& parent, std::string name, CoinFlight flight)
      : Node(parent, std::move(name)), flight(std::move(flight)) {
    SetSortingOrder(this->flight.fromPanel ? layer::kFlight : layer::kLifted);
  }

  void Launch() {
    if (flight.count <= 0 || flight.sources.empty()) return Finish();
    // Delays, not waits: a wait lasts at least a frame, which is longer than the time between two coins.
    for (int i = 0; i < flight.count; ++i) {
      // With 3 sources, coin 4 leaves from source 1, and at the default spawn delay it starts 0.04
      // s after coin 0.
      LaunchCoin(flight.sources[i % flight.sources.size()], flight.spawnDelay * static_cast<float>(i));
    }
  }

 private:
  void LaunchCoin(Vec2 source, float delay) {
    Random& random = GetRandom();
    Image& coin = Hidden(AddImage(*this, "flying_coin", At(0, 0, flight.side, flight.side), flight.sprite));
    coin.SetSiblingIndex(0);
    coin.SetCanvasPosition(source);
    const Vec2 scatter = source + PointInUnitCircle(random) * FromWorld(flight.radius);
    // Dividing by 2 would give the midpoint. A sum of (600, 400) over (1.5, 2) bends through (400,
    // 200) instead of (300, 200), and the random divisors give each coin its own curve.
    const Vec2 bend = (flight.target + source) / Vec2{random.Between(1.2f, 1.5f), random.Between(1.5f, 2.5f)};
    // The least wait equals the scatter time, so the path does not start before the scatter has
    // ended, even without the extra wait.
    const float wait = random.Between(kLeastWait, kLongestWait) + (flight.waitsAfterScatter ? kScatterSeconds : 0);

    MoveOnCanvasTo(coin, scatter, kScatterSeconds).Ease(ease::OutExpo).Delay(delay).OnStart([&coin] {
      coin.SetActive(true);
    });
    MoveAlong(coin, {bend, flight.target}, kPathSeconds)
        .Ease(ease::InExpo)
        .Delay(delay + wait)
        .OnComplete([this, &coin] {
          coin.Destroy();
          Land();
        });
  }

  void Land() {
    ++landed;
    Count(flight.counter.start + flight.counter.step * landed);
    if (flight.onLanding) flight.onLanding();
    // onLanding may destroy this node, and then the finish must not be reported.
    if (landed == flight.count && IsAlive()) Finish();
  }

  void Finish() {
    Destroy();
    if (flight.onFinished) flight.onFinished();
    if (flight.counter.finalValue) Count(flight.counter.finalValue());
  }

  void Count(long long value) const {
    if (flight.counter.label) flight.counter.label->SetText(std::to_string(value));
  }

  CoinFlight flight;
  int landed = 0;
};

}  // namespace

Handle<Node> FlyCoins(Node& parent, CoinFlight flight) {
  // With no coin to fly, Launch has already run onFinished and destroyed the node by the time the
  // handle is returned.
  FlyingCoins& coins = parent.AddChild<FlyingCoins>("coin_flight", {}, std::move(flight));
  coins.Launch();
  return coins;
}

}  // namespace orlimar

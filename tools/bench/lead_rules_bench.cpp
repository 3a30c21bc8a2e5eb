// Hazari and Nine Card on one core. The aim is 200,000 Hazari arrangements a second.

#include <benchmark/benchmark.h>

#include "bench/benchmark_figures.hpp"
#include "rules/deck.hpp"
#include "rules/leads/arrangement.hpp"

namespace orlimar {
namespace {

// Too many for the branch predictor to learn.
constexpr int kHands = 1 << 16;

std::vector<Cards> RandomHands(const LeadGame& game) {
  Random random(1);
  Cards deck = StandardDeck();
  std::vector<Cards> hands(kHands);
  for (Cards& hand : hands) {
    random.Shuffle(deck);
    hand = DealHand(game, deck, 0);
  }
  return hands;
}

void Arrangements(benchmark::State& state, const LeadGame& game) {
  const std::vector<Cards> hands = RandomHands(game);
  Cards hand;
  std::size_t next = 0;
  for (auto _ : state) {
    hand = hands[next++ % kHands];
    ArrangeBest(game, hand);
    benchmark::DoNotOptimize(hand.data());
  }
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK_CAPTURE(Arrangements, Hazari, kHazari);
BENCHMARK_CAPTURE(Arrangements, NineCard, kNineCard);

}  // namespace
}  // namespace orlimar

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  orlimar::FigureReporter reporter(
      {{"Arrangements/Hazari", {"Hazari arrangements on one core", 1, "a second", 200'000}}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
}

// The speed of the showdown evaluator, and its census of every seven-card hand. Exits with 1 if a count is wrong or
// the evaluator allocates.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <new>
#include <numeric>
#include <unordered_set>
#include <vector>

#include "bench/benchmark_figures.hpp"
#include "rules/deck.hpp"
#include "rules/poker/hand_value.hpp"

namespace {

// Global because operator new has nowhere else to count.
std::size_t allocations = 0;
// Set by Fail for main's exit code, as an error in a benchmark's state does not reach main.
bool failed = false;

}  // namespace

// Replaces the whole program's operator new, so allocations of the library and of the setup are
// counted too; only a difference taken around the measured code says something.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
// Has to free with the partner of what the operator above allocates with.
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace orlimar::poker {
namespace {

constexpr int kShowdownCards = 7;
// Too many for the branch predictor to learn by heart.
constexpr int kRandomHands = 1 << 18;

// From high card to royal flush.
using Census = std::array<long, 10>;
// Indexed by HandRanks, so the order must match. The counts add up to 133,784,560, the number of
// ways to choose 7 cards of 52.
constexpr Census kKnownCensus = {23'294'460, 58'627'800, 31'433'400, 6'461'620, 6'180'020,
                                 4'047'644,  3'473'184,  224'848,    37'260,    4'324};
constexpr std::size_t kKnownDistinctValues = 4'824;

void Fail(benchmark::State& state, const char* reason) {
  failed = true;
  state.SkipWithError(reason);
}

std::vector<std::array<Card, kShowdownCards>> RandomHands() {
  Random random(1);
  Cards deck = StandardDeck();
  std::vector<std::array<Card, kShowdownCards>> hands(kRandomHands);
  for (auto& hand : hands) {
    random.Shuffle(deck);
    std::copy_n(deck.begin(), kShowdownCards, hand.begin());
  }
  return hands;
}

// From seven loose cards to their value.
void RandomShowdownValues(benchmark::State& state) {
  const auto hands = RandomHands();
  std::size_t allocated = 0;
  for (auto _ : state) {
    const std::size_t before = allocations;
    for (const auto& hand : hands) benchmark::DoNotOptimize(BestHandValue(CardSet(hand)));
    allocated += allocations - before;
  }
  state.SetItemsProcessed(state.iterations() * kRandomHands);
  state.counters["allocations"] = static_cast<double>(allocated);
  // A run marked as failed gives no figure, since the reporter passes over it.
  if (allocated != 0) Fail(state, "the evaluator allocates");
}
BENCHMARK(RandomShowdownValues)->Unit(benchmark::kMillisecond);

struct Tally {
  // Counts every way of adding `missing` cards of `deck` to `held`.
  void Count(std::span<const Card> deck, int missing, CardSet held) {
    if (missing == 0) {
      const HandValue value = BestHandValue(held);
      ++census[static_cast<int>(value.Category())];
      values.insert(value.Key());
      return;
    }
    // Later picks come only from the cards before this one, so each hand is reached once, in one
    // order. Of three cards, the pairs come as 1-0, 2-0 and 2-1. With too few cards left the loop
    // does not run.
    for (std::size_t i = 0; i < deck.size(); ++i) Count(deck.first(i), missing - 1, held.With(deck[i]));
  }
  long Of(HandRanks category) const { return census[static_cast<int>(category)]; }

  Census census = {};
  std::unordered_set<std::uint32_t> values;
};

void EverySevenCardHand(benchmark::State& state) {
  using enum HandRanks;
  Tally tally;
  // The deck is a temporary that lives until Count returns, so the spans into it hold throughout
  // the recursion.
  for (auto _ : state) tally.Count(StandardDeck(), kShowdownCards, {});
  state.SetLabel(fmt::format("{} hands, {} distinct values, {} straight flushes, {} two pairs",
                             std::accumulate(tally.census.begin(), tally.census.end(), 0L), tally.values.size(),
                             tally.Of(STRAIGHTFLUSH) + tally.Of(ROYALFLUSH), tally.Of(DOUBLEPAIR)));
  if (tally.census != kKnownCensus || tally.values.size() != kKnownDistinctValues) Fail(state, "the counts are wrong");
}
// Exactly one pass, as the tally goes on adding and a second would double the counts.
BENCHMARK(EverySevenCardHand)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orlimar::poker

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // The key has to be the benchmark's own name. The unit turns 60,000,000 items a second into 60,
  // above the aim of 50.
  orlimar::FigureReporter reporter(
      {{"RandomShowdownValues", {"seven-card hand values on one core", 1e6, "M a second", 50}}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}

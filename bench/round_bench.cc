/*
 * Benchmarks the drawing of whole rounds with RoundDrawer over a grid of round shapes, next to the
 * same unsorted drawing followed by qsort, so that their ratio can be read. Each benchmark turns
 * its five arguments into a RoundPlan through planOf, reseeds one generator to 1, and reuses one
 * drawer and one vector across all iterations; items processed counts the numbers drawn.
 */
#include <cstdlib>
#include <vector>

#include <benchmark/benchmark.h>

#include "draw/draw_round.h"
#include "random/uniform_generator.h"

namespace numora {
namespace {

// Arguments: numDraw, low, high, unique (0/1), sorted (0/1).
RoundPlan planOf(const benchmark::State& state) {
  // The arguments give both limits, and the plan wants a size: low -32768 and high 32767 give
  // 65536 - 32768... that is, high - low + 1 = 65536.
  const auto low = static_cast<int32_t>(state.range(1));
  const auto high = static_cast<int32_t>(state.range(2));
  return {static_cast<int32_t>(state.range(0)), low, high - low + 1,
          state.range(3) != 0, state.range(4) != 0};
}

void drawOneRound(benchmark::State& state) {
  const RoundPlan plan = planOf(state);
  UniformGenerator generator;
  generator.reseed(1);
  RoundDrawer drawer(plan);
  std::vector<int32_t> numbers(static_cast<size_t>(plan.numDraw));
  // DoNotOptimize and ClobberMemory together keep the round's writes into the vector from being
  // dropped as unused.
  for (auto _ : state) {
    drawer.draw(generator, numbers.data());
    benchmark::DoNotOptimize(numbers.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * plan.numDraw);
}

void roundShapes(benchmark::internal::Benchmark* b) {
  b->ArgNames({"n", "low", "high", "unique", "sorted"});
  // Sixteen runs: four shapes, each with every combination of unique and sorted. 32767 of 1..32767
  // with unique draws the whole range.
  for (int unique = 0; unique <= 1; ++unique) {
    for (int sorted = 0; sorted <= 1; ++sorted) {
      b->Args({6, 1, 49, unique, sorted});
      b->Args({1000, -32768, 32767, unique, sorted});
      b->Args({32767, 1, 32767, unique, sorted});
      b->Args({32767, -32768, 32767, unique, sorted});
    }
  }
}
BENCHMARK(drawOneRound)->Apply(roundShapes);

// The same -1/0/1 comparison as the reference rule in the drawer's tests.
int compareNumbers(const void* a, const void* b) {
  const int32_t x = *static_cast<const int32_t*>(a);
  const int32_t y = *static_cast<const int32_t*>(b);
  return x < y ? -1 : (x > y ? 1 : 0);
}

// What a sorted round cost with qsort and a -1/0/1 comparison, for the
// ratio against drawOneRound: the same drawing, then qsort.
void drawOneRoundThenQsort(benchmark::State& state) {
  // Sorting is left to qsort, while the sorted argument stays 1 so that the run's label matches
  // drawOneRound's.
  RoundPlan plan = planOf(state);
  plan.sorted = false;
  UniformGenerator generator;
  generator.reseed(1);
  RoundDrawer drawer(plan);
  std::vector<int32_t> numbers(static_cast<size_t>(plan.numDraw));
  for (auto _ : state) {
    drawer.draw(generator, numbers.data());
    std::qsort(numbers.data(), numbers.size(), sizeof numbers[0],
               compareNumbers);
    benchmark::DoNotOptimize(numbers.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * plan.numDraw);
}
BENCHMARK(drawOneRoundThenQsort)
    ->ArgNames({"n", "low", "high", "unique", "sorted"})
    ->Args({32767, 1, 32767, 0, 1})
    ->Args({32767, 1, 32767, 1, 1})
    ->Args({32767, -32768, 32767, 1, 1});

}  // namespace
}  // namespace numora

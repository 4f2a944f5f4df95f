#include <benchmark/benchmark.h>

#include "random/algorithms.h"
#include "random/uniform_generator.h"

namespace numora {
namespace {

// One draw as a round makes it: a step of the algorithm, then scaling to the
// default range of 34 numbers.
void advanceAndScale(benchmark::State& state, DeviateFunction algorithm) {
  UniformGenerator generator(algorithm);
  generator.reseed(1);
  for (auto _ : state) {
    benchmark::DoNotOptimize(generator.advance().scaleToInt(34));
  }
  state.SetItemsProcessed(state.iterations());
}

// One line per algorithm.
BENCHMARK_CAPTURE(advanceAndScale, shuffledMinimalStandard,
                  &shuffledMinimalStandard);

}  // namespace
}  // namespace numora

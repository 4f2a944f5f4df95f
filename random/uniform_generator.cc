/*
 * Builds generators, defaulting to the shuffled minimal standard algorithm and seeding each from
 * the clocks; reseed records the seed, zeroes the draw count and stores a non-positive state.
 */
#include "random/uniform_generator.h"

#include "random/algorithms.h"
#include "random/seeds.h"

namespace numora {

UniformGenerator::UniformGenerator()
    : UniformGenerator(shuffledMinimalStandard) {}

UniformGenerator::UniformGenerator(DeviateFunction algorithm)
    : algorithm_(algorithm) {
  reseed(constructionSeed(readClocks()));
}

void UniformGenerator::reseed(int32_t seed) {
  seed_ = seed;
  draws_ = 0;
  // -seed cannot overflow here: seed > 0.
  state_ = seed > 0 ? -seed : seed;
}

}  // namespace numora

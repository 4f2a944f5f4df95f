#include "random/uniform_generator.h"

#include "platform/clocks.h"
#include "random/algorithms.h"

namespace numora {

UniformGenerator::UniformGenerator()
    : UniformGenerator(shuffledMinimalStandard) {}

UniformGenerator::UniformGenerator(DeviateFunction algorithm)
    : algorithm_(algorithm) {
  reseed(constructionSeed());
}

void UniformGenerator::reseed(int32_t seed) {
  seed_ = seed;
  draws_ = 0;
  // -seed cannot overflow here: seed > 0.
  state_ = seed > 0 ? -seed : seed;
}

int32_t constructionSeed() {
  const uint32_t seconds = calendarSeconds();  // time first, then clock
  const uint32_t ticks = processTicks();
  return static_cast<int32_t>((seconds - ticks) % 0x7FFFFFFFu);
}

}  // namespace numora

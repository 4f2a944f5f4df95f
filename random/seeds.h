#ifndef NUMORA_RANDOM_SEEDS_H_
#define NUMORA_RANDOM_SEEDS_H_

#include <cstdint>

#include "random/schrage.h"

namespace numora {

// A seed that is a multiple of the minimal standard modulus, 2^31 - 1,
// leaves the generator's state at 0 for ever: every deviate is 0, so every
// number drawn is the low limit.
constexpr bool isStuckSeed(int32_t seed) {
  return seed % kMinimalStandard.modulus == 0;
}

// One reading of the clocks, calendar time first. Every seed that nobody
// chose rests on their difference: the nanoseconds of the monotonic clock
// minus the calendar seconds, wrapped to 32 bits.
struct ClockReading {
  uint32_t calendarSeconds = 0;
  uint32_t monotonicNanoseconds = 0;
};
ClockReading readClocks();

// The two seeds a reading gives, each the program's own. A run without a
// given seed takes clockSeed, the difference as a signed number. A
// generator, when it is made, takes constructionSeed, the difference
// negated and reduced modulo 2^31 - 1. The run reseeds its generator before
// the first draw, so only clockSeed reaches the numbers drawn;
// constructionSeed serves a generator that is never reseeded, and is what
// its seed() reports until it is. Nobody chose either, so a reading that
// would give a stuck seed gives the next seed instead.
int32_t clockSeed(ClockReading reading);
int32_t constructionSeed(ClockReading reading);

}  // namespace numora

#endif  // NUMORA_RANDOM_SEEDS_H_

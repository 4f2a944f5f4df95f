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

// A seed from one reading of the clocks: the nanoseconds of the monotonic
// clock minus the calendar seconds, wrapped to 32 bits. Nobody chose it, so
// a reading that would give a stuck seed gives the next seed instead.
int32_t clockSeed(uint32_t calendarSeconds, uint32_t monotonicNanoseconds);

// The seed a generator takes when it is made: the same reading negated and
// reduced modulo 2^31 - 1, stepped past 0 likewise.
int32_t constructionSeed(uint32_t calendarSeconds,
                         uint32_t monotonicNanoseconds);

// The two seeds above from the clocks as they read now, calendar time first.
int32_t clockSeedNow();
int32_t constructionSeedNow();

}  // namespace numora

#endif  // NUMORA_RANDOM_SEEDS_H_

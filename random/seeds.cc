#include "random/seeds.h"

#include "platform/clocks.h"

namespace numora {
namespace {

// The clocks' difference, on which every seed that nobody chose rests.
uint32_t clockDifference(uint32_t calendarSeconds,
                         uint32_t monotonicNanoseconds) {
  return monotonicNanoseconds - calendarSeconds;  // wraps, as meant
}

// Stepping once is enough: multiples of 2^31 - 1 are that far apart.
int32_t pastStuck(uint32_t seed) {
  if (isStuckSeed(static_cast<int32_t>(seed))) ++seed;
  return static_cast<int32_t>(seed);
}

}  // namespace

int32_t clockSeed(uint32_t calendarSeconds, uint32_t monotonicNanoseconds) {
  return pastStuck(clockDifference(calendarSeconds, monotonicNanoseconds));
}

int32_t constructionSeed(uint32_t calendarSeconds,
                         uint32_t monotonicNanoseconds) {
  const uint32_t difference =
      clockDifference(calendarSeconds, monotonicNanoseconds);
  const auto modulus = static_cast<uint32_t>(kMinimalStandard.modulus);
  return pastStuck((0u - difference) % modulus);
}

int32_t clockSeedNow() {
  const uint32_t seconds = calendarSeconds();
  return clockSeed(seconds, monotonicNanoseconds());
}

int32_t constructionSeedNow() {
  const uint32_t seconds = calendarSeconds();
  return constructionSeed(seconds, monotonicNanoseconds());
}

}  // namespace numora

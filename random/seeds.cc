#include "random/seeds.h"

#include "platform/clocks.h"

namespace numora {
namespace {

uint32_t clockDifference(ClockReading reading) {
  return reading.monotonicNanoseconds - reading.calendarSeconds;  // wraps
}

// Stepping once is enough: multiples of 2^31 - 1 are that far apart.
int32_t pastStuck(uint32_t seed) {
  if (isStuckSeed(static_cast<int32_t>(seed))) ++seed;
  return static_cast<int32_t>(seed);
}

}  // namespace

ClockReading readClocks() {
  ClockReading reading;  // two statements: calendar time is read first
  reading.calendarSeconds = calendarSeconds();
  reading.monotonicNanoseconds = monotonicNanoseconds();
  return reading;
}

int32_t clockSeed(ClockReading reading) {
  return pastStuck(clockDifference(reading));
}

int32_t constructionSeed(ClockReading reading) {
  const auto modulus = static_cast<uint32_t>(kMinimalStandard.modulus);
  return pastStuck((0u - clockDifference(reading)) % modulus);
}

}  // namespace numora

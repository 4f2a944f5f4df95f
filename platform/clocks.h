#ifndef NUMORA_PLATFORM_CLOCKS_H_
#define NUMORA_PLATFORM_CLOCKS_H_

#include <cstdint>

namespace numora {

// Whole seconds of calendar time, wrapped to 32 bits.
uint32_t calendarSeconds();

// Nanoseconds of the system's monotonic clock (CLOCK_MONOTONIC on POSIX
// systems, the performance counter on Windows), wrapped to 32 bits, so that
// any two calls differ. It stands in for the process clock in the seed of a
// run without -s: the process clock
// counts CPU time, which hardly differs between two runs started in the same
// second, so seeds made from it would repeat.
uint32_t processTicks();

}  // namespace numora

#endif  // NUMORA_PLATFORM_CLOCKS_H_

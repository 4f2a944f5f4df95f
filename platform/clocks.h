#ifndef NUMORA_PLATFORM_CLOCKS_H_
#define NUMORA_PLATFORM_CLOCKS_H_

#include <cstdint>

namespace numora {

// Whole seconds of calendar time, wrapped to 32 bits.
uint32_t calendarSeconds();

// Nanoseconds of the system's monotonic clock (CLOCK_MONOTONIC on POSIX
// systems, the performance counter on Windows), wrapped to 32 bits, so that
// any two calls differ. Seeds from the clocks rest on it rather than on the
// processor time a process has used, which hardly differs between two runs
// started in the same second.
uint32_t monotonicNanoseconds();

}  // namespace numora

#endif  // NUMORA_PLATFORM_CLOCKS_H_

#ifndef NUMORA_PLATFORM_CLOCKS_H_
#define NUMORA_PLATFORM_CLOCKS_H_

#include <cstdint>

namespace numora {

// Whole seconds of calendar time, wrapped to 32 bits.
uint32_t calendarSeconds();

// A fine tick count that changes between any two calls, wrapped to 32 bits.
// It stands in for the process clock in seed formulas: the process clock
// counts CPU time, which hardly differs between two runs started in the same
// second, so seeds made from it would repeat.
uint32_t processTicks();

}  // namespace numora

#endif  // NUMORA_PLATFORM_CLOCKS_H_

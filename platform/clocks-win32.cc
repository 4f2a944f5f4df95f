#include <windows.h>

#include <time.h>

#include "platform/clocks.h"

namespace numora {

uint32_t calendarSeconds() {
  return static_cast<uint32_t>(time(nullptr));
}

uint32_t monotonicNanoseconds() {
  // Nanoseconds of the performance counter, Windows' monotonic clock, in
  // the same shape as on other systems: whole seconds times 10^9 plus the
  // nanoseconds within the second, wrapped to 32 bits. Both queries cannot
  // fail on any Windows since XP.
  LARGE_INTEGER count;
  LARGE_INTEGER frequency;  // counts per second
  QueryPerformanceCounter(&count);
  QueryPerformanceFrequency(&frequency);
  const uint64_t perSecond = static_cast<uint64_t>(frequency.QuadPart);
  const uint64_t counts = static_cast<uint64_t>(count.QuadPart);
  const uint64_t seconds = counts / perSecond;
  // Below 2^64 for any frequency under 18 GHz; Windows uses 10 MHz.
  const uint64_t nanoseconds = counts % perSecond * 1000000000u / perSecond;
  return static_cast<uint32_t>(seconds) * 1000000000u +
         static_cast<uint32_t>(nanoseconds);
}

}  // namespace numora

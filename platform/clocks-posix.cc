#include <time.h>

#include "platform/clocks.h"

namespace numora {

uint32_t calendarSeconds() {
  return static_cast<uint32_t>(time(nullptr));
}

uint32_t monotonicNanoseconds() {
  // Nanoseconds of the monotonic clock: distinct for every run, and never
  // stepped by changes of the calendar time.
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<uint32_t>(now.tv_sec) * 1000000000u +
         static_cast<uint32_t>(now.tv_nsec);
}

}  // namespace numora

#include <emscripten.h>
#include <time.h>

#include "platform/clocks.h"

namespace numora {
namespace {

// Nanoseconds since 1970 of the high-resolution clock of node or the
// browser (its start plus the time since; monotonic within the run), wrapped
// to 32 bits. The product is exact to 256 ns, well below the clock's own
// step in a browser (5 to 100 microseconds).
EM_JS(uint32_t, monotonicNanosecondsFromJs, (), {
  const ms = performance.timeOrigin + performance.now();
  return Number(BigInt.asUintN(32, BigInt(Math.floor(ms * 1e6)))) >>> 0;
});

}  // namespace

uint32_t calendarSeconds() {
  return static_cast<uint32_t>(time(nullptr));
}

uint32_t monotonicNanoseconds() { return monotonicNanosecondsFromJs(); }

}  // namespace numora

#ifndef NUMORA_DRAW_RUN_PLAN_H_
#define NUMORA_DRAW_RUN_PLAN_H_

#include <cstdint>
#include <vector>

#include "draw/draw_round.h"
#include "draw/draw_settings.h"
#include "draw/warning.h"

namespace numora {

// A run as it will be made: the settings repaired, the seed chosen.
struct RunPlan {
  int32_t rounds = 0;  // 0 .. 32768
  RoundPlan round;
  bool pause = false;  // wait for a key between rounds
  int32_t seed = 0;    // given, or from the clocks
};

struct PlannedRun {
  RunPlan plan;
  std::vector<Warning> warnings;  // in the order the checks ran
  // A unique round of two or more numbers from a stuck seed could never be
  // completed: the run draws nothing and ends with status 1.
  bool refused = false;
};

// Repairs what can be repaired, each repair noted. `seed` is the given seed,
// or one from the clocks when none was given (see clockSeed, which is
// never stuck).
PlannedRun planRun(const DrawSettings& settings, int32_t seed);

}  // namespace numora

#endif  // NUMORA_DRAW_RUN_PLAN_H_

#include "draw/run_plan.h"

#include <utility>

#include "random/seeds.h"

namespace numora {

PlannedRun planRun(const DrawSettings& settings, int32_t seed) {
  PlannedRun planned;
  RunPlan& plan = planned.plan;
  // Widened before negating: -(-32768) has no 16-bit value.
  plan.rounds = settings.rounds;
  if (plan.rounds < 0) {
    plan.rounds = -plan.rounds;
    planned.warnings.push_back(Warning::kRoundsNegative);
  }
  int32_t numDraw = settings.numDraw;
  if (numDraw < 0) {
    numDraw = -numDraw;
    planned.warnings.push_back(Warning::kNumDrawNegative);
  }
  int32_t low = settings.low;
  int32_t high = settings.high;
  if (low > high) {
    std::swap(low, high);
    planned.warnings.push_back(Warning::kLimitsSwapped);
  }
  const int32_t rangeSize = high - low + 1;
  // A unique round with more numbers than the range holds would never end.
  if (settings.unique && numDraw > rangeSize) {
    numDraw = rangeSize;
    planned.warnings.push_back(Warning::kUniqueBeyondRange);
  }
  plan.round = {numDraw, low, rangeSize, settings.unique, settings.sorted};
  plan.pause = settings.pause;
  plan.seed = seed;

  // A stuck generator draws only the low limit: fine for a round that may
  // repeat, impossible for a unique round of two or more.
  const bool draws = plan.rounds >= 1 && numDraw >= 1;
  if (draws && isStuckSeed(seed)) {
    planned.refused = settings.unique && numDraw >= 2;
    if (!planned.refused) planned.warnings.push_back(Warning::kStuckSeed);
  }
  return planned;
}

}  // namespace numora

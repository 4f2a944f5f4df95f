#ifndef NUMORA_DRAW_DRAW_ROUND_H_
#define NUMORA_DRAW_DRAW_ROUND_H_

#include <cstdint>

#include "random/uniform_generator.h"

namespace numora {

// The shape of every round of a run, after repair.
struct RoundPlan {
  int32_t numDraw = 0;    // numbers in the round, 0 .. 32768
  int32_t low = 0;        // smallest number, -32768 .. 32767
  int32_t rangeSize = 1;  // high - low + 1, 1 .. 65536
  bool unique = false;    // no number twice; needs numDraw <= rangeSize and
                          // a generator that is not stuck at 0
  bool sorted = false;    // ascending order
};

// Fills numbers[0 .. numDraw-1] with one round. Each number is low plus the
// scaled next deviate; a unique round draws again for the same position
// while the number is already in the round.
void drawRound(UniformGenerator& generator, const RoundPlan& plan,
               int32_t* numbers);

}  // namespace numora

#endif  // NUMORA_DRAW_DRAW_ROUND_H_

#ifndef NUMORA_DRAW_DRAW_ROUND_H_
#define NUMORA_DRAW_DRAW_ROUND_H_

#include <cstdint>
#include <vector>

#include "draw/number_set.h"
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

// One draw: the offset from the low limit is the scaled next deviate, so it
// lies in 0 .. rangeSize-1.
inline int32_t drawOffset(UniformGenerator& generator, const RoundPlan& plan) {
  return generator.advance().scaleToInt(plan.rangeSize);
}
inline int32_t drawNumber(UniformGenerator& generator, const RoundPlan& plan) {
  return plan.low + drawOffset(generator, plan);
}

// Draws the rounds of one plan. Each number is low plus the scaled next
// deviate; a unique round draws again for the same position while the
// number is already in the round, and a sorted round ends in ascending
// order. The numbers are those of a linear search of the round and a
// comparison sort, at a cost that does not grow with the round's size per
// number: a seen-table answers the search, and a sorted round that covers
// a good part of its range is read back in order from the table.
class RoundDrawer {
 public:
  explicit RoundDrawer(const RoundPlan& plan);

  // Fills numbers[0 .. numDraw-1] with the next round.
  void draw(UniformGenerator& generator, int32_t* numbers);

 private:
  void drawUnique(UniformGenerator& generator, int32_t* numbers);
  void drawCounted(UniformGenerator& generator, int32_t* numbers);

  RoundPlan plan_;
  NumberSet seen_;                // empty between rounds
  std::vector<uint16_t> counts_;  // draws of each offset in a sorted round
                                  // with repeats; all 0 between rounds
};

}  // namespace numora

#endif  // NUMORA_DRAW_DRAW_ROUND_H_

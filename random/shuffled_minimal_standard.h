#ifndef NUMORA_RANDOM_SHUFFLED_MINIMAL_STANDARD_H_
#define NUMORA_RANDOM_SHUFFLED_MINIMAL_STANDARD_H_

#include <cstdint>

#include "random/deviate_scale.h"
#include "random/rounded_product.h"
#include "random/schrage.h"
#include "random/shuffle_table.h"

namespace numora {

// The default algorithm's shuffle table and the last value taken out of
// it. Program-wide: every generator using the algorithm shares them.
struct MinimalStandardShuffle {
  ShuffleTable table;
  int32_t output;  // 0 means "not filled yet"
};
extern MinimalStandardShuffle minimalStandardShuffle;

// Fills the table by the warm-up from state; returns the state after it.
int32_t fillMinimalStandardShuffle(int32_t state);

// One step of shuffledMinimalStandard (see algorithms.h): advances state and
// returns the deviate. Inline, so that the generator's advance() can take
// the default algorithm without a call through its slot.
inline double shuffledMinimalStandardStep(int32_t& state) {
  // 1 + (M - 1) / 32 = 2^26: an output in 0 .. M-1 divided by it picks a
  // slot.
  constexpr int kIndexShift = 26;
  MinimalStandardShuffle& shuffle = minimalStandardShuffle;
  if (state <= 0 || shuffle.output == 0) {
    state = fillMinimalStandardShuffle(state);
  }
  state = schrageStep(state, kMinimalStandard);
  // output is a step result, so it lies in 0 .. M-1 and the shift yields
  // 0 .. 31.
  const int j = shuffle.output >> kIndexShift;
  shuffle.output = shuffle.table[j];
  shuffle.table[j] = state;
  // The product never exceeds (M-1)/M, so the ceiling is a safeguard only.
  const double deviate = roundedProduct(kUnitScale, shuffle.output);
  return deviate > kDeviateCeiling ? kDeviateCeiling : deviate;
}

}  // namespace numora

#endif  // NUMORA_RANDOM_SHUFFLED_MINIMAL_STANDARD_H_

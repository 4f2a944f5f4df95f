#ifndef NUMORA_RANDOM_SHUFFLE_TABLE_H_
#define NUMORA_RANDOM_SHUFFLE_TABLE_H_

#include <cstdint>

#include "random/schrage.h"

namespace numora {

// Entries of a Bays-Durham shuffle table.
inline constexpr int kShuffleTableSize = 32;

using ShuffleTable = int32_t[kShuffleTableSize];

// The warm-up of a shuffled generator: 40 steps from state, of which the
// first 8 are thrown away and the other 32 fill the table from its end to
// its start. The state enters unchanged, non-positive values included.
// Returns the state after the last step.
inline int32_t fillShuffleTable(int32_t state, const SchrageConstants& c,
                                ShuffleTable& table) {
  constexpr int kWarmUpSteps = kShuffleTableSize + 8;
  for (int j = kWarmUpSteps - 1; j >= 0; --j) {
    state = schrageStep(state, c);
    if (j < kShuffleTableSize) table[j] = state;
  }
  return state;
}

}  // namespace numora

#endif  // NUMORA_RANDOM_SHUFFLE_TABLE_H_

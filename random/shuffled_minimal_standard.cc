/*
 * Holds the default algorithm's program-wide shuffle state and adapts the inline step to a
 * generator: its state is copied out, stepped against the shared table, then written back.
 */
#include "random/shuffled_minimal_standard.h"

#include <cstdint>

#include "random/algorithms.h"

namespace numora {

MinimalStandardShuffle minimalStandardShuffle = {};

int32_t fillMinimalStandardShuffle(int32_t state) {
  MinimalStandardShuffle& shuffle = minimalStandardShuffle;
  state = fillShuffleTable(state, kMinimalStandard, shuffle.table);
  shuffle.output = shuffle.table[0];
  return state;
}

double shuffledMinimalStandard(UniformGenerator& g) {
  int32_t state = g.state();
  const double deviate = shuffledMinimalStandardStep(state);
  g.setState(state);
  return deviate;
}

}  // namespace numora

#ifndef NUMORA_RANDOM_ALGORITHMS_H_
#define NUMORA_RANDOM_ALGORITHMS_H_

#include <cstdint>

#include "random/deviate_scale.h"
#include "random/uniform_generator.h"

namespace numora {

// Park-Miller minimal standard generator behind a 32-entry Bays-Durham
// shuffle. The default algorithm. Its table is program-wide, shared by every
// generator that uses it, and rebuilt whenever the state is not positive.
double shuffledMinimalStandard(UniformGenerator& generator);

// Park-Miller minimal standard generator with no shuffle: the deviate is the
// fresh state times kUnitScale. A state of 0 stays 0 and yields 0.0.
double minimalStandard(UniformGenerator& generator);

// L'Ecuyer's combined generator: the difference of two sequences behind a
// 32-entry Bays-Durham shuffle. Its table, last output and second state are
// program-wide, separate from the shuffledMinimalStandard table, and rebuilt
// whenever the state is not positive.
double combinedShuffled(UniformGenerator& generator);

// The state of combinedShuffled's second sequence, so that it can be checked
// from outside.
int32_t combinedSecondState();

}  // namespace numora

#endif  // NUMORA_RANDOM_ALGORITHMS_H_

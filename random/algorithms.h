#ifndef NUMORA_RANDOM_ALGORITHMS_H_
#define NUMORA_RANDOM_ALGORITHMS_H_

#include "random/uniform_generator.h"

namespace numora {

// The double nearest 1 / (2^31 - 1), exactly 2^-31 + 2^-62.
inline constexpr double kUnitScale = 4.656612875245797e-10;
// Largest deviate an algorithm may return: 1 - 2^-52, one step further from
// 1 than the largest double below 1, so that scaling never reaches n.
inline constexpr double kDeviateCeiling = 0.9999999999999998;

// Park-Miller minimal standard generator behind a 32-entry Bays-Durham
// shuffle. The default algorithm. Its table is program-wide, shared by every
// generator that uses it, and rebuilt whenever the state is not positive.
double shuffledMinimalStandard(UniformGenerator& generator);

}  // namespace numora

#endif  // NUMORA_RANDOM_ALGORITHMS_H_

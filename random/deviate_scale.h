#ifndef NUMORA_RANDOM_DEVIATE_SCALE_H_
#define NUMORA_RANDOM_DEVIATE_SCALE_H_

namespace numora {

// The double nearest 1 / (2^31 - 1), exactly 2^-31 + 2^-62.
inline constexpr double kUnitScale = 4.656612875245797e-10;
// The double nearest 1 / 2147483563, the first modulus of the combined
// generator (bit pattern 3E0000000AA00007).
inline constexpr double kCombinedUnitScale = 4.656613057391769e-10;
// Largest deviate an algorithm may return: 1 - 2^-52, one step further from
// 1 than the largest double below 1, so that scaling never reaches n.
inline constexpr double kDeviateCeiling = 0.9999999999999998;

}  // namespace numora

#endif  // NUMORA_RANDOM_DEVIATE_SCALE_H_

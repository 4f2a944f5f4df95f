#ifndef NUMORA_RANDOM_EXTENDED_PRODUCT_H_
#define NUMORA_RANDOM_EXTENDED_PRODUCT_H_

#include <cstdint>

namespace numora {

// The combined generator's deviate for one output: kCombinedUnitScale times
// output formed with a 64-bit significand (x87 extended precision), replaced
// by kDeviateCeiling if it exceeds it in that form, else rounded to double.
// Both roundings are to nearest, ties to even, done in integers so that every
// platform gives the same deviates whatever its long double is. Rounding the
// product once, straight to double, differs in the last bit for a few
// outputs in ten thousand.
double extendedProductDeviate(uint32_t output);

}  // namespace numora

#endif  // NUMORA_RANDOM_EXTENDED_PRODUCT_H_

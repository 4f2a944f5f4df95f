#ifndef NUMORA_RANDOM_ROUNDED_PRODUCT_H_
#define NUMORA_RANDOM_ROUNDED_PRODUCT_H_

#include <cfloat>
#include <cmath>

namespace numora {

// a * b rounded once to the nearest double, ties to even, whatever format
// the compiler evaluates double expressions in. The deviates and the draws
// for a seed depend on it.
//
// Where double arithmetic is done in doubles (FLT_EVAL_METHOD 0: SSE2, ARM)
// the plain product is that. The x87 unit (FLT_EVAL_METHOD 2, the default of
// 32-bit x86) multiplies into 80-bit registers, keeps a 64-bit significand
// for as long as the value stays in a register, and rounds it to double only
// when it is stored, if ever: a second rounding that can land on the other
// neighbour of a tie. std::fma rounds the exact a * b + 0 once, straight to
// double, on every conforming implementation.
inline double roundedProduct(double a, double b) {
#if FLT_EVAL_METHOD == 0
  return a * b;
#else
  return std::fma(a, b, 0.0);
#endif
}

}  // namespace numora

#endif  // NUMORA_RANDOM_ROUNDED_PRODUCT_H_

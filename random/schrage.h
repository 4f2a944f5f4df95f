#ifndef NUMORA_RANDOM_SCHRAGE_H_
#define NUMORA_RANDOM_SCHRAGE_H_

#include <cstdint>

namespace numora {

// Constants of one multiplicative congruential sequence s' = (A * s) mod M,
// with Q = M div A and R = M mod A for Schrage's decomposition.
// Precondition for schrageStep: R < Q, which holds for every generator here.
struct SchrageConstants {
  int32_t multiplier;  // A
  int32_t modulus;     // M, a prime below 2^31
  int32_t quotient;    // Q = M div A
  int32_t remainder;   // R = M mod A
};

// Park and Miller's minimal standard sequence.
inline constexpr SchrageConstants kMinimalStandard = {16807, 2147483647,
                                                      127773, 2836};

// The two sequences of L'Ecuyer's combined generator. Their moduli differ, so
// the combined period is far longer than either one's.
inline constexpr SchrageConstants kCombinedFirst = {40014, 2147483563, 53668,
                                                    12211};
inline constexpr SchrageConstants kCombinedSecond = {40692, 2147483399, 52774,
                                                     3791};

// One step of a sequence without a 64-bit product. Works on every signed
// 32-bit state, negative ones too: the result is (A * s) mod M in 0 .. M-1,
// and no intermediate value leaves the signed 32-bit range, because the two
// products below always have opposite signs or are both small.
// A state that is a multiple of M (0 above all) maps to 0 and stays there.
constexpr int32_t schrageStep(int32_t s, const SchrageConstants& c) {
  const int32_t k = s / c.quotient;  // truncates toward zero
  int32_t next = c.multiplier * (s - k * c.quotient) - c.remainder * k;
  if (next < 0) next += c.modulus;
  return next;
}

}  // namespace numora

#endif  // NUMORA_RANDOM_SCHRAGE_H_

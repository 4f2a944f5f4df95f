#ifndef NUMORA_TOOLS_SCALING_COUNTS_H_
#define NUMORA_TOOLS_SCALING_COUNTS_H_

#include <cstdint>
#include <vector>

namespace numora {

// How often each number of a range comes up over one period of a generator
// whose outputs k run through 1 .. modulus-1, each exactly once, and whose
// draw from a range of n numbers is the offset (n * k) div modulus. That is
// the default algorithm with modulus 2^31-1: its deviate is k/(2^31-1)
// rounded, and scaling it to n gives that exact quotient for every range
// size of the program.
//
// Preconditions for every function here: modulus >= 2, n >= 1, and
// n * modulus < 2^63, so that every product below fits.

// The count of outputs k with (n * k) div modulus = offset, in closed form.
// Precondition: offset < n.
uint64_t offsetCount(uint64_t n, uint64_t modulus, uint64_t offset);

// offsetCount for every offset 0 .. n-1.
std::vector<uint64_t> offsetCounts(uint64_t n, uint64_t modulus);

// The same counts by taking every k in turn; for checking the closed form.
std::vector<uint64_t> bruteForceOffsetCounts(uint64_t n, uint64_t modulus);

}  // namespace numora

#endif  // NUMORA_TOOLS_SCALING_COUNTS_H_

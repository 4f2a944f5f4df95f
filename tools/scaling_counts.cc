#include "tools/scaling_counts.h"

#include <algorithm>

namespace numora {
namespace {

// The outputs k in 1 .. modulus-1 with n * k < x * modulus, that is with an
// offset below x. For x >= 1 they are k = 1 .. (x * modulus - 1) div n, cut
// off at the largest output.
uint64_t outputsBelowOffset(uint64_t n, uint64_t modulus, uint64_t x) {
  if (x == 0) return 0;
  return std::min(modulus - 1, (x * modulus - 1) / n);
}

}  // namespace

uint64_t offsetCount(uint64_t n, uint64_t modulus, uint64_t offset) {
  return outputsBelowOffset(n, modulus, offset + 1) -
         outputsBelowOffset(n, modulus, offset);
}

std::vector<uint64_t> offsetCounts(uint64_t n, uint64_t modulus) {
  std::vector<uint64_t> counts(n);
  for (uint64_t offset = 0; offset < n; ++offset) {
    counts[offset] = offsetCount(n, modulus, offset);
  }
  return counts;
}

std::vector<uint64_t> bruteForceOffsetCounts(uint64_t n, uint64_t modulus) {
  std::vector<uint64_t> counts(n);
  for (uint64_t k = 1; k < modulus; ++k) ++counts[n * k / modulus];
  return counts;
}

}  // namespace numora

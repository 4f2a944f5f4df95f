#include "tools/scaling_counts.h"

#include <cstdint>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

#include "random/schrage.h"

namespace {

TEST(ScalingCounts, ClosedFormMatchesCountingEveryOutput) {
  // Small moduli, prime or not, with ranges up to twice the modulus: every
  // way the range size and the modulus can relate, including ranges with
  // offsets that no output reaches.
  for (uint64_t modulus = 2; modulus <= 150; ++modulus) {
    for (uint64_t n = 1; n <= 2 * modulus; ++n) {
      ASSERT_EQ(numora::offsetCounts(n, modulus),
                numora::bruteForceOffsetCounts(n, modulus))
          << "n " << n << ", modulus " << modulus;
    }
  }
  // A modulus of the same kind as the generator's, a prime near 2^16.
  for (uint64_t n : {34, 49, 90, 65535, 65536}) {
    ASSERT_EQ(numora::offsetCounts(n, 65521),
              numora::bruteForceOffsetCounts(n, 65521))
        << "n " << n;
  }
}

// Counting every output of the real modulus takes seconds per range size
// (numora-bias --brute-force does it). Here the counts are checked at their
// boundaries instead: the offset of an output is monotone in the output, so
// the counts are right when the first output counted for each offset has
// that offset and the output before it has the one below.
TEST(ScalingCounts, CountsOfTheGeneratorsModulusEndWhereTheOffsetsChange) {
  const uint64_t modulus = numora::kMinimalStandard.modulus;
  for (uint64_t n : {1, 2, 34, 45, 49, 50, 59, 69, 80, 90, 65535, 65536}) {
    const std::vector<uint64_t> counts = numora::offsetCounts(n, modulus);
    ASSERT_EQ(std::accumulate(counts.begin(), counts.end(), uint64_t{0}),
              modulus - 1)
        << "n " << n;
    uint64_t firstOutput = 1;
    for (uint64_t offset = 0; offset < n; ++offset) {
      ASSERT_EQ(n * firstOutput / modulus, offset) << "n " << n;
      if (offset > 0) {
        ASSERT_EQ(n * (firstOutput - 1) / modulus, offset - 1) << "n " << n;
      }
      firstOutput += counts[offset];
    }
    ASSERT_EQ(firstOutput, modulus) << "n " << n;
  }
}

}  // namespace

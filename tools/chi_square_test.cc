#include "tools/chi_square.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(ChiSquare, UpperTailMatchesKnownValues) {
  struct Case {
    double statistic;
    double degrees;
    double tail;
  };
  const Case cases[] = {
      {3.841459, 1, 0.05},     // the textbook 5% points
      {23.209251, 10, 0.01},
      {65.170769, 48, 0.05},
      {1206.212, 1127, 0.05},  // the pair test's degrees of freedom
      // With 2 and 4 degrees of freedom the tail is exp(-x/2) times a
      // polynomial, so far tails can be checked exactly.
      {2 * std::log(1e8), 2, 1e-8},
      {1.0, 4, std::exp(-0.5) * 1.5},
      {0.0, 48, 1.0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(numora::chiSquareUpperTail(c.statistic, c.degrees) / c.tail,
                1.0, 1e-4)
        << c.statistic << " with " << c.degrees;
  }
}

TEST(ChiSquare, PairStatisticSeesOnlyWhatTheNumbersDoNotExplain) {
  const int n = 49;
  const int k = 6;
  const uint64_t rounds = 1176000;  // every pair 15000 times
  std::vector<uint64_t> pairs(n * n);
  for (int a = 0; a < n; ++a) {
    for (int b = a + 1; b < n; ++b) pairs[a * n + b] = 15000;
  }
  EXPECT_NEAR(numora::pairStatistic(pairs, n, k, rounds), 0.0, 1e-9);
  // A number that comes more often raises all its pairs together: the
  // numbers test sees that, the pair test does not.
  for (int b = 1; b < n; ++b) pairs[0 * n + b] += 300;
  EXPECT_NEAR(numora::pairStatistic(pairs, n, k, rounds), 0.0, 1e-6);
  // One pair d too often: (n-3)/(n-1) of d^2 lies off the numbers' part.
  pairs[5 * n + 7] += 400;
  const double q2 = 30.0 / (49 * 48);
  const double q3 = q2 * 4 / 47;
  const double q4 = q3 * 3 / 46;
  const double variance =
      q2 * (1 - q2) - 2 * (q3 - q2 * q2) + (q4 - q2 * q2);
  EXPECT_NEAR(numora::pairStatistic(pairs, n, k, rounds),
              400.0 * 400.0 * 46 / 48 / (rounds * variance), 1e-6);
}

}  // namespace

#include "random/schrage.h"

#include <cstdint>
#include <random>

#include <gtest/gtest.h>

namespace numora {
namespace {

// std::minstd_rand0 is the same sequence written independently: one step
// from x (1 .. M-1) yields 16807 * x mod M.
int32_t referenceStep(int32_t s) {
  constexpr int64_t kM = 2147483647;
  const int64_t x = ((static_cast<int64_t>(s) % kM) + kM) % kM;
  if (x == 0) return 0;  // the engine would replace a zero seed by 1
  std::minstd_rand0 engine(static_cast<std::minstd_rand0::result_type>(x));
  return static_cast<int32_t>(engine());
}

TEST(SchrageStep, MatchesMinimalStandardEngineForAllKindsOfStates) {
  const int32_t edges[] = {1,          -1,          2,           -2,
                           127772,     127773,      127774,      -127773,
                           2147483646, -2147483646, 2147483647,  -2147483647,
                           INT32_MIN,  INT32_MAX,   1043618065,  -1043618065};
  for (int32_t s : edges) {
    EXPECT_EQ(schrageStep(s, kMinimalStandard), referenceStep(s)) << s;
  }
  // A spread of states over the whole signed range, negative ones included.
  std::mt19937 pick(20261215);
  for (int i = 0; i < 200000; ++i) {
    const auto s = static_cast<int32_t>(pick());
    ASSERT_EQ(schrageStep(s, kMinimalStandard), referenceStep(s)) << s;
  }
}

// (A * s) mod M in 0 .. M-1, from a 64-bit product.
int32_t exactStep(int32_t s, const SchrageConstants& c) {
  const int64_t r = int64_t{c.multiplier} * s % c.modulus;
  return static_cast<int32_t>(r < 0 ? r + c.modulus : r);
}

TEST(SchrageStep, MatchesTheExactProductForTheCombinedSequences) {
  for (const SchrageConstants& c : {kCombinedFirst, kCombinedSecond}) {
    const int32_t edges[] = {0,           1,           -1,
                             c.quotient - 1, c.quotient, -c.quotient,
                             c.modulus - 1,  c.modulus,  -c.modulus,
                             INT32_MIN,      INT32_MAX,  123456789};
    for (int32_t s : edges) {
      EXPECT_EQ(schrageStep(s, c), exactStep(s, c)) << c.modulus << " " << s;
    }
    std::mt19937 pick(c.modulus);
    for (int i = 0; i < 200000; ++i) {
      const auto s = static_cast<int32_t>(pick());
      ASSERT_EQ(schrageStep(s, c), exactStep(s, c)) << c.modulus << " " << s;
    }
  }
}

TEST(SchrageStep, MultiplesOfTheModulusStayAtZero) {
  for (int32_t s : {0, 2147483647, -2147483647}) {
    EXPECT_EQ(schrageStep(s, kMinimalStandard), 0) << s;
  }
}

TEST(SchrageStep, TenThousandStepsFromOneGiveThePublishedValue) {
  int32_t s = 1;
  for (int i = 0; i < 10000; ++i) s = schrageStep(s, kMinimalStandard);
  EXPECT_EQ(s, 1043618065);
}

}  // namespace
}  // namespace numora

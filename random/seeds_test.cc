#include "random/seeds.h"

#include <gtest/gtest.h>

namespace numora {
namespace {

TEST(Seeds, StuckSeedsAreTheMultiplesOfTheModulus) {
  for (int32_t seed : {0, 2147483647, -2147483647}) {
    EXPECT_TRUE(isStuckSeed(seed)) << seed;
  }
  for (int32_t seed : {1, -1, 2147483646, INT32_MIN, -2147483646}) {
    EXPECT_FALSE(isStuckSeed(seed)) << seed;
  }
}

// Readings of the clocks chosen to land on each stuck seed, and ordinary
// ones, which keep the seed the clocks give.
TEST(Seeds, ASeedFromTheClocksIsNeverStuck) {
  struct Case {
    ClockReading reading;
    int32_t runSeed;
    int32_t constructionSeed;
  } cases[] = {
      {{1700000000u, 1700000000u}, 1, 1},                   // difference 0
      {{5u, 2147483652u}, INT32_MIN, 2},                    // 2^31 - 1
      {{0u, 2147483649u}, -2147483646, 1},                  // -(2^31 - 1)
      {{1700000000u, 1700000100u}, 100, 2147483549},        // ordinary
      {{1700000000u, 123u}, -1699999877, 1699999877},       // wrapped
  };
  for (const Case& c : cases) {
    const ClockReading& r = c.reading;
    EXPECT_EQ(clockSeed(r), c.runSeed)
        << r.calendarSeconds << " " << r.monotonicNanoseconds;
    EXPECT_EQ(constructionSeed(r), c.constructionSeed)
        << r.calendarSeconds << " " << r.monotonicNanoseconds;
  }
}

}  // namespace
}  // namespace numora

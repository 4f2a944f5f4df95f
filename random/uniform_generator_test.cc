#include "random/uniform_generator.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "random/algorithms.h"
#include "random/rounded_product.h"

namespace numora {
namespace {

// The default algorithm's modulus, 2^31 - 1.
constexpr int64_t kModulus = 2147483647;
// The largest output of its table, M - 1.
constexpr int32_t kLargestOutput = 2147483646;

struct Draw {
  double deviate;
  int32_t state;  // after the call
};

TEST(ShuffledMinimalStandard, SeedsCongruentToMinusOneGiveTheKnownSequence) {
  // 1, -1 and -2^31 all become a state congruent to -1. The warm-up runs on
  // that negative state: negating it first would give another sequence.
  const Draw expected[] = {{0.9331577624814388, 1616971680},
                           {0.6164979225101406, 37472975},
                           {0.5825140255421931, 595582254},
                           {0.31322728763950397, 529664311},
                           {0.2988094055553942, 748358162}};
  UniformGenerator g;
  for (int32_t seed : {1, -1, INT32_MIN}) {
    g.reseed(seed);
    for (const Draw& d : expected) {
      g.advance();
      EXPECT_EQ(g.value(), d.deviate) << seed;
      EXPECT_EQ(g.state(), d.state) << seed;
    }
    EXPECT_EQ(g.draws(), 5);
  }
}

TEST(ShuffledMinimalStandard, OtherSeedsGiveTheirKnownDeviates) {
  const struct {
    int32_t seed;
    double deviates[3];
  } cases[] = {
      {5, {0.3195905770732046, 0.494047027776971, 0.7691655474571351}},
      {12345, {0.8048868211009013, 0.01611537533631333, 0.8941098921439191}},
  };
  UniformGenerator g;
  for (const auto& c : cases) {
    g.reseed(c.seed);
    for (double deviate : c.deviates) {
      EXPECT_EQ(g.advance().value(), deviate) << c.seed;
    }
  }
}

TEST(ShuffledMinimalStandard, SeedAndItsNegationGiveTheSameSequence) {
  UniformGenerator g;
  for (int32_t seed : {5, 12345, 2147483646}) {
    std::vector<double> positive;
    g.reseed(seed);
    for (int i = 0; i < 200; ++i) positive.push_back(g.advance().value());
    g.reseed(-seed);
    for (int i = 0; i < 200; ++i) {
      ASSERT_EQ(g.advance().value(), positive[i]) << seed << " draw " << i;
    }
  }
}

TEST(ShuffledMinimalStandard, MultiplesOfTheModulusGiveZeroForEver) {
  UniformGenerator g;
  for (int32_t seed : {0, 2147483647, -2147483647}) {
    g.reseed(seed);
    for (int i = 1; i <= 100; ++i) {
      EXPECT_EQ(g.advance().value(), 0.0) << seed;
      EXPECT_EQ(g.scaleToInt(65536), 0) << seed;
      EXPECT_EQ(g.draws(), i) << seed;
    }
  }
}

TEST(UniformGenerator, ReseedKeepsTheSeedAndRestartsTheCount) {
  UniformGenerator g;
  g.advance().advance();
  for (int32_t seed : {0, 1, -1, 12345, -12345, INT32_MAX, INT32_MIN}) {
    g.reseed(seed);
    EXPECT_EQ(g.seed(), seed);
    EXPECT_EQ(g.draws(), 0);
    EXPECT_LE(g.state(), 0) << seed;
    g.advance();
    EXPECT_EQ(g.seed(), seed);
    EXPECT_EQ(g.draws(), 1);
  }
}

// Stands in for an algorithm whose shuffled output is chosen by the test.
int32_t chosenOutput = 0;
double chosenOutputDeviate(UniformGenerator&) {
  return roundedProduct(kUnitScale, chosenOutput);
}

// (n * output) div (2^31 - 1), exactly.
int32_t exactScale(int32_t n, int32_t output) {
  return static_cast<int32_t>(n * int64_t{output} / kModulus);
}

// The scaled value never reaches n and does not depend on how precisely the
// product is formed: it is the exact integer quotient for every range size
// of a draw.
TEST(UniformGenerator, ScaleToIntIsTheExactQuotientForEveryRangeSize) {
  UniformGenerator g(chosenOutputDeviate);
  const int32_t outputs[] = {0,          1,          2,
                             127773,     67108863,   67108864,
                             1073741823, 1073741824, kLargestOutput - 1,
                             kLargestOutput};
  for (int32_t output : outputs) {
    chosenOutput = output;
    g.advance();
    for (int32_t n = 1; n <= 65536; ++n) {
      ASSERT_EQ(g.scaleToInt(n), exactScale(n, chosenOutput))
          << "output " << chosenOutput << " n " << n;
    }
  }
  // The deviates of the real algorithm, whose output is recovered from the
  // deviate: output * 2^-62 is below 2^-31, so the floor of deviate * 2^31
  // is the output itself.
  g.setAlgorithm(shuffledMinimalStandard);
  g.reseed(1);
  for (int i = 0; i < 64; ++i) {
    g.advance();
    const auto output = static_cast<int32_t>(std::ldexp(g.value(), 31));
    EXPECT_EQ(g.value(), roundedProduct(kUnitScale, output));
    for (int32_t n = 1; n <= 65536; ++n) {
      ASSERT_EQ(g.scaleToInt(n), exactScale(n, output))
          << "output " << output << " n " << n;
    }
  }
}

TEST(UniformGenerator, ScalingTruncatesTowardZero) {
  UniformGenerator g(chosenOutputDeviate);
  chosenOutput = 2040109465;  // a deviate of about 0.95
  g.advance();
  EXPECT_EQ(g.scaleToInt(1), 0);
  EXPECT_EQ(g.scaleToInt(10), 9);
  EXPECT_EQ(g.scaleToInt(-10), -9);
}

// 65535 times this deviate lies just below 16896, a little nearer the double
// below 16896 than 16896 itself. Rounded once, the product is that double
// below; rounded to a 64-bit significand first, as an x87 multiply does, it
// becomes the midpoint, and the second rounding goes to 16896.
double nearlyAQuarter(UniformGenerator&) { return 0x1.0801080108010p-2; }

TEST(UniformGenerator, ScalingRoundsTheProductOnce) {
  UniformGenerator g(nearlyAQuarter);
  g.advance();
  EXPECT_EQ(g.scaleReal(65535.0), 0x1.07fffffffffffp+14);
  EXPECT_EQ(g.scaleReal(-65535.0), -0x1.07fffffffffffp+14);
  EXPECT_EQ(g.scaleToInt(65535), 16895);
  EXPECT_EQ(g.scaleToInt(-65535), -16895);
}

// The table is program-wide: reseeding one generator rebuilds the table that
// another one reads. The first generator's next deviate is then the other
// seed's second deviate, while its own state moves on as before.
TEST(ShuffledMinimalStandard, GeneratorsShareOneTable) {
  UniformGenerator first;
  UniformGenerator second;
  first.reseed(1);
  EXPECT_EQ(first.advance().value(), 0.9331577624814388);
  second.reseed(5);
  EXPECT_EQ(second.advance().value(), 0.3195905770732046);
  EXPECT_EQ(first.advance().value(), 0.494047027776971);
  EXPECT_EQ(first.state(), 37472975);
}

}  // namespace
}  // namespace numora

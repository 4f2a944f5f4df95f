#include "random/extended_product.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <ios>
#include <limits>

#include <gtest/gtest.h>

#include "random/algorithms.h"
#include "random/rounded_product.h"
#include "random/schrage.h"
#include "tests/fnv1a.h"
#include "tests/golden/extended_product_table.h"

namespace numora {
namespace {

// Largest output the combined generator produces: M1 - 1.
constexpr uint32_t kLargestOutput = 2147483562;

TEST(ExtendedProductDeviate, GivesTheGoldenBitPatterns) {
  for (const GoldenDeviate& golden : kExtendedProductTable) {
    EXPECT_EQ(std::bit_cast<uint64_t>(extendedProductDeviate(golden.output)),
              golden.bits)
        << std::hex << std::showbase << "output " << golden.output;
  }
}

TEST(ExtendedProductDeviate, GivesTheGoldenSweepOfTheWholeRange) {
  Fnv1a sweep;
  for (uint64_t output = 0; output <= std::numeric_limits<uint32_t>::max();
       output += kSweepStride) {
    sweep.add(std::bit_cast<uint64_t>(
        extendedProductDeviate(static_cast<uint32_t>(output))));
  }
  EXPECT_EQ(sweep.value(), kSweepChecksum);
}

TEST(ExtendedProductDeviate, SmallestOutputThatRoundsTwiceDifferently) {
  // The exact product lies just below 0x1.a490011747a0b8p-19, the midpoint
  // of two doubles. Rounded to 64 bits it becomes that midpoint, and the tie
  // then goes to the even neighbour above.
  constexpr uint32_t kOutput = 6729;
  EXPECT_EQ(extendedProductDeviate(kOutput), 0x1.a490011747a0cp-19);
  EXPECT_EQ(roundedProduct(kCombinedUnitScale, kOutput), 0x1.a490011747a0bp-19);
}

TEST(ExtendedProductDeviate, ExactProductsAndTheCeiling) {
  EXPECT_EQ(extendedProductDeviate(0), 0.0);
  EXPECT_EQ(extendedProductDeviate(1), kCombinedUnitScale);
  // Powers of two only move the exponent, up to 2^30; 2^31 is past M1.
  for (int bit = 0; bit < 31; ++bit) {
    EXPECT_EQ(extendedProductDeviate(uint32_t{1} << bit),
              std::ldexp(kCombinedUnitScale, bit))
        << bit;
  }
  // The generator's outputs all stay below the ceiling...
  EXPECT_EQ(extendedProductDeviate(kLargestOutput), 0x1.fffffffcp-1);
  // ...which takes over from M1 on, where a double product would reach 1.
  constexpr uint32_t kFirstModulus = kCombinedFirst.modulus;
  EXPECT_EQ(extendedProductDeviate(kFirstModulus), kDeviateCeiling);
  EXPECT_EQ(extendedProductDeviate(std::numeric_limits<uint32_t>::max()),
            kDeviateCeiling);
}

// Where long double is the x87 80-bit type, the multiply that the integer
// rounding stands in for is at hand: compare with it directly.
#if LDBL_MANT_DIG == 64

double x87Deviate(uint32_t output) {
  const long double temp = static_cast<long double>(kCombinedUnitScale) * output;
  if (temp > kDeviateCeiling) return kDeviateCeiling;
  // Stored, so that it is rounded to double even where double expressions
  // are evaluated in x87 registers.
  const volatile double rounded = static_cast<double>(temp);
  return rounded;
}

// The product rounded once, straight to double.
double singleRoundedDeviate(uint32_t output) {
  const double temp = roundedProduct(kCombinedUnitScale, output);
  return temp > kDeviateCeiling ? kDeviateCeiling : temp;
}

// Every 97th output: about 22 million, spread evenly over the range.
constexpr uint32_t kStride = 97;
// Outputs taken in full on each side of the top and of each power of two.
constexpr uint32_t kWindow = 5000;

// Calls visit with outputs spread evenly over the generator's range, every
// output near its top and near the point where the ceiling takes over, and
// the outputs around each power of two, where the product gains a bit.
// Returns false as soon as visit does.
template <typename Visit>
bool visitSample(Visit visit) {
  for (uint32_t x = 0; x <= kLargestOutput; x += kStride) {
    if (!visit(x)) return false;
  }
  for (uint32_t x = kLargestOutput - kWindow; x <= kLargestOutput + kWindow;
       ++x) {
    if (!visit(x)) return false;
  }
  for (int bit = 1; bit < 32; ++bit) {
    const uint32_t power = uint32_t{1} << bit;
    const uint32_t from = power > kWindow ? power - kWindow : 1;
    for (uint32_t x = from; x <= power + kWindow; ++x) {
      if (!visit(x)) return false;
    }
  }
  for (uint32_t x = std::numeric_limits<uint32_t>::max() - kWindow; x != 0;
       ++x) {
    if (!visit(x)) return false;
  }
  return true;
}

TEST(ExtendedProductDeviate, AgreesWithX87ExtendedPrecisionOnALargeSample) {
  int64_t compared = 0;
  visitSample([&](uint32_t x) {
    ++compared;
    // A plain comparison first: an assertion per value would dominate.
    if (extendedProductDeviate(x) == x87Deviate(x)) return true;
    ADD_FAILURE() << "output " << x << ": " << std::hexfloat
                  << extendedProductDeviate(x)
                  << " instead of " << x87Deviate(x);
    return false;
  });
  EXPECT_GT(compared, 22000000);
}

// A full sweep of every 32-bit output, about a minute; run it with
// --gtest_also_run_disabled_tests after touching the rounding.
TEST(ExtendedProductDeviate, DISABLED_AgreesWithX87ExtendedPrecisionEverywhere) {
  uint32_t x = 0;
  do {
    ASSERT_EQ(extendedProductDeviate(x), x87Deviate(x)) << x;
  } while (++x != 0);
}

// Rounding to 64 bits first can land exactly halfway between two doubles;
// the tie then goes to even, where a single rounding follows the exact
// product. Those are the only differences, and they are rare.
TEST(ExtendedProductDeviate, DiffersFromSingleRoundingOnlyAtExtendedTies) {
  int64_t compared = 0;
  int64_t differing = 0;
  for (uint32_t x = 1; x <= kLargestOutput; x += kStride) {
    ++compared;
    const double extended = extendedProductDeviate(x);
    const double single = singleRoundedDeviate(x);
    if (extended == single) continue;
    ++differing;
    ASSERT_EQ(std::nextafter(single, extended), extended) << x;
    // The 64-bit product is the midpoint of the two neighbouring doubles.
    const long double temp =
        static_cast<long double>(kCombinedUnitScale) * x;
    ASSERT_EQ((static_cast<long double>(extended) + single) / 2, temp) << x;
  }
  // A few in ten thousand.
  EXPECT_GT(differing * 10000, compared * 1);
  EXPECT_LT(differing * 10000, compared * 10);
}

#endif  // LDBL_MANT_DIG == 64

}  // namespace
}  // namespace numora

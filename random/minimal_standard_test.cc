/*
 * Checks the unshuffled minimal standard algorithm against known values and against
 * std::minstd_rand0, the same sequence written independently. It covers what reseed does to the
 * state, the equivalence of seeds that differ only in sign or by a multiple of the modulus, and
 * the zero state that never moves.
 */
#include <cstdint>
#include <random>

#include <gtest/gtest.h>

#include "random/algorithms.h"
#include "random/rounded_product.h"
#include "random/uniform_generator.h"

namespace numora {
namespace {

// 2^31 - 1.
constexpr int32_t kModulus = 2147483647;
// std::minstd_rand0 after ten thousand steps from 1, its published check.
constexpr int32_t kTenThousandthState = 1043618065;

TEST(MinimalStandard, ReseedOneGivesTheKnownSequence) {
  const struct {
    double deviate;
    int32_t state;
  } expected[] = {{0.9999921736307406, 2147466840},
                  {0.8684622118568338, 1865008398},
                  {0.24439467780496676, 524833574}};
  UniformGenerator g(minimalStandard);
  // The state becomes -1, and one step gives -16807 + (2^31 - 1) = 2147466840, whose deviate is
  // just under 1.
  g.reseed(1);
  for (const auto& e : expected) {
    g.advance();
    EXPECT_EQ(g.value(), e.deviate);
    EXPECT_EQ(g.state(), e.state);
  }
}

TEST(MinimalStandard, FollowsTheStandardEngineFromStateOne) {
  UniformGenerator g(minimalStandard);
  g.setState(1);
  // From 1 the first state is 16807, so the deviate is 16807 times the scale; the order of the
  // factors does not matter.
  EXPECT_EQ(g.advance().value(), roundedProduct(16807, kUnitScale));
  std::minstd_rand0 engine(1);
  // The engine's first output, 16807, was already checked above, so it is skipped to keep both in
  // step.
  engine();
  for (int i = 1; i < 10000; ++i) {
    g.advance();
    const auto expected = static_cast<int32_t>(engine());
    ASSERT_EQ(g.state(), expected) << i;
    ASSERT_EQ(g.value(), roundedProduct(kUnitScale, expected)) << i;
  }
  EXPECT_EQ(g.state(), kTenThousandthState);
}

// reseed(1) leaves the state at -1, so every state is the engine's mirror.
TEST(MinimalStandard, FromReseedOneMirrorsTheStandardEngine) {
  UniformGenerator g(minimalStandard);
  g.reseed(1);
  std::minstd_rand0 engine(1);
  for (int i = 0; i < 10000; ++i) {
    g.advance();
    // Starting from -1 means each state is A * (M - x) ≡ -(A * x) mod M, the engine's state
    // mirrored as M minus it.
    ASSERT_EQ(g.state(), kModulus - static_cast<int32_t>(engine())) << i;
  }
  EXPECT_EQ(g.state(), kModulus - kTenThousandthState);
}

TEST(MinimalStandard, SeedAndItsNegationGiveTheSameSequence) {
  UniformGenerator g(minimalStandard);
  const struct {
    int32_t seed;
    int32_t same;
  } cases[] = {{5, -5}, {12345, -12345}, {1, INT32_MIN}};
  for (const auto& c : cases) {
    g.reseed(c.seed);
    g.advance().advance();
    const int32_t state = g.state();
    g.reseed(c.same);
    g.advance().advance();
    EXPECT_EQ(g.state(), state) << c.seed;
  }
}

TEST(MinimalStandard, ZeroStateGivesZeroForEver) {
  UniformGenerator g(minimalStandard);
  for (int32_t seed : {0, kModulus, -kModulus}) {
    // reseed keeps 0 and -M and turns M into -M; each is a multiple of M, which a step maps to 0.
    g.reseed(seed);
    for (int i = 0; i < 10; ++i) {
      EXPECT_EQ(g.advance().value(), 0.0) << seed;
      EXPECT_EQ(g.state(), 0) << seed;
    }
  }
}

}  // namespace
}  // namespace numora

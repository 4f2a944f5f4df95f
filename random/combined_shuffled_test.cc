/*
 * Tests the combined, shuffled algorithm through UniformGenerator by checking fixed deviates and
 * states for known seeds. They also check that a reseed restarts its second sequence from the seed
 * state and that a seed and its negation match. The rest check that its shuffle table and second
 * sequence are shared by every generator using it, while staying apart from the default
 * algorithm's.
 */
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "random/algorithms.h"
#include "random/schrage.h"
#include "random/uniform_generator.h"

namespace numora {
namespace {

// Advances g count times and collects the value after each step, so a second call continues where
// the first stopped; count of zero or less gives an empty vector.
std::vector<double> deviates(UniformGenerator& g, int count) {
  std::vector<double> values;
  for (int i = 0; i < count; ++i) values.push_back(g.advance().value());
  return values;
}

TEST(CombinedShuffled, ReseedOneGivesTheKnownSequence) {
  const struct {
    double deviate;
    int32_t state;
    int32_t secondState;
  } expected[] = {{0.28777215837530484, 692944687, 2147442707},
                  {0.7466418866368757, 1328423725, 491644535},
                  {0.7563251998683633, 1033780774, 44073136}};
  UniformGenerator g(combinedShuffled);
  // reseed stores -1 here; the per-generator state and the program-wide second state are both
  // checked after every step.
  g.reseed(1);
  for (const auto& e : expected) {
    g.advance();
    EXPECT_EQ(g.value(), e.deviate);
    EXPECT_EQ(g.state(), e.state);
    EXPECT_EQ(combinedSecondState(), e.secondState);
  }
}

TEST(CombinedShuffled, ReseedTwelveThousandGivesTheKnownDeviates) {
  UniformGenerator g(combinedShuffled);
  g.reseed(12345);
  EXPECT_EQ(deviates(g, 3),
            (std::vector<double>{0.5463581990638966, 0.31582896963016244,
                                 0.17549589644984864}));
}

// The warm-up copies the seed state into the second sequence instead of
// putting it back to its value at program start, so a reseed repeats the
// sequence however far the second sequence has moved on.
TEST(CombinedShuffled, WarmUpStartsTheSecondSequenceFromTheSeedState) {
  constexpr int32_t kSecondStateAtStart = 123456789;
  UniformGenerator g(combinedShuffled);
  for (int32_t seed : {1, -1, 7, 12345, -99999, 2147483646}) {
    g.reseed(seed);
    g.advance();
    // reseed keeps a non-positive seed and negates a positive one, which gives -abs(seed) for each
    // seed listed, e.g. 7 becomes -7.
    const int32_t seedState = -std::abs(seed);
    EXPECT_EQ(combinedSecondState(), schrageStep(seedState, kCombinedSecond))
        << seed;
    // Rules out a second state that was stepped from its value at program start rather than from
    // the seed.
    EXPECT_NE(combinedSecondState(),
              schrageStep(kSecondStateAtStart, kCombinedSecond))
        << seed;
    const std::vector<double> first = deviates(g, 100);
    // By now 100 deviates have moved the second sequence on, yet the same seed must give the same
    // 100 again.
    g.reseed(seed);
    g.advance();
    EXPECT_EQ(deviates(g, 100), first) << seed;
  }
}

TEST(CombinedShuffled, SeedAndItsNegationGiveTheSameSequence) {
  UniformGenerator g(combinedShuffled);
  for (int32_t seed : {5, 12345, 2147483647}) {
    g.reseed(seed);
    const std::vector<double> positive = deviates(g, 200);
    // reseed(seed) stores -seed and reseed(-seed) keeps -seed, so both start from the same state;
    // -2147483647 is still representable.
    g.reseed(-seed);
    EXPECT_EQ(deviates(g, 200), positive) << seed;
  }
}

// All three pieces of state are program-wide: after another generator
// reseeds, the first one's next deviate is the other seed's second deviate.
TEST(CombinedShuffled, GeneratorsShareTheTableAndTheSecondSequence) {
  UniformGenerator first(combinedShuffled);
  UniformGenerator second(combinedShuffled);
  first.reseed(1);
  EXPECT_EQ(first.advance().value(), 0.28777215837530484);
  second.reseed(12345);
  EXPECT_EQ(second.advance().value(), 0.5463581990638966);
  // The next deviate is seed 12345's second one, not seed 1's, because second's reseed refilled
  // the shared table.
  EXPECT_EQ(first.advance().value(), 0.31582896963016244);
  // The generator's own state still follows seed 1, matching that seed's second state in the first
  // test.
  EXPECT_EQ(first.state(), 1328423725);
}

TEST(CombinedShuffled, KeepsItsStateApartFromTheDefaultAlgorithm) {
  UniformGenerator combined(combinedShuffled);
  UniformGenerator shuffled(shuffledMinimalStandard);
  combined.reseed(12345);
  shuffled.reseed(1);
  EXPECT_EQ(combined.advance().value(), 0.5463581990638966);
  EXPECT_EQ(shuffled.advance().value(), 0.9331577624814388);
  EXPECT_EQ(combined.advance().value(), 0.31582896963016244);
  EXPECT_EQ(shuffled.advance().value(), 0.6164979225101406);
  shuffled.reseed(5);
  shuffled.advance();
  // Reseeding and advancing the default algorithm does not disturb the combined one, whose third
  // deviate is still seed 12345's.
  EXPECT_EQ(combined.advance().value(), 0.17549589644984864);
}

}  // namespace
}  // namespace numora

// Many rounds of two typical games at a fixed seed, tested for a uniform
// draw with chi-square. A wrong scaling fails at once: a number never drawn,
// a range one too short or too long, or one number drawn twice as often as
// the others each push the statistic far beyond any fair value.

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "draw/draw_round.h"
#include "random/uniform_generator.h"
#include "tools/chi_square.h"

namespace {

// A fair draw fails this about once in a million seeds; every broken
// scaling above lies far beyond it.
constexpr double kSmallestPValue = 1e-6;
// About 10^6 numbers per game.
constexpr int kNumbers = 1000000;

TEST(DrawFairness, NumbersOfManyRoundsFitAUniformDraw) {
  struct Game {
    int32_t numDraw;
    int32_t low;
    int32_t rangeSize;
    bool unique;
  };
  // The two most common games, and the largest range.
  for (const Game& game : {Game{6, 1, 49, true}, Game{7, 1, 34, false},
                           Game{1, -32768, 65536, false}}) {
    const numora::RoundPlan plan{game.numDraw, game.low, game.rangeSize,
                                 game.unique, false};
    const uint64_t rounds = kNumbers / game.numDraw;
    numora::UniformGenerator generator;
    generator.reseed(2026);
    numora::RoundDrawer drawer(plan);
    std::vector<int32_t> round(game.numDraw);
    std::vector<uint64_t> counts(game.rangeSize);
    for (uint64_t r = 0; r < rounds; ++r) {
      drawer.draw(generator, round.data());
      for (int32_t number : round) {
        const int32_t offset = number - game.low;
        ASSERT_GE(offset, 0) << game.rangeSize;
        ASSERT_LT(offset, game.rangeSize) << game.rangeSize;
        ++counts[offset];
      }
    }
    const double statistic =
        game.unique
            ? numora::uniqueNumbersStatistic(counts, game.numDraw, rounds)
            : numora::pearsonStatistic(
                  counts, static_cast<double>(rounds) * game.numDraw /
                              game.rangeSize);
    const double p = numora::chiSquareUpperTail(statistic, game.rangeSize - 1);
    EXPECT_GT(p, kSmallestPValue)
        << game.numDraw << " of " << game.rangeSize << ": chi-square "
        << statistic;
  }
}

}  // namespace

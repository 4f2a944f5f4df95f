// numora-frequencies [--counts FILE] NUMBERS HIGH unique|repeats ROUNDS SEED
//
// Draws ROUNDS rounds of NUMBERS numbers from 1 .. HIGH, unsorted, the way
// the program draws them (one generator of the default algorithm, reseeded
// once with SEED), and tests the counts with chi-square goodness of fit:
// the count of each number, the count of each number at each position of a
// round, and for unique rounds the count of each pair within a round. Each
// line gives the statistic, its degrees of freedom, the p-value and the
// verdict. --counts writes each number's count with its expectation and
// standard deviation to FILE, for the plot.

#include <cerrno>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "draw/draw_round.h"
#include "random/seeds.h"
#include "random/uniform_generator.h"
#include "tools/chi_square.h"
#include "tools/tool_arguments.h"
#include "tools/tool_output.h"

namespace {

constexpr char kUsage[] =
    "usage: numora-frequencies [--counts FILE] NUMBERS HIGH unique|repeats "
    "ROUNDS SEED\n"
    "       NUMBERS from 1 to 32767, below HIGH when unique; HIGH from 2 to "
    "32767;\n"
    "       NUMBERS x HIGH at most 4194304; NUMBERS x ROUNDS at most 2^53;\n"
    "       SEED not a multiple of 2147483647\n";
// The program's largest count of numbers, and its largest high limit over
// the low limit 1.
constexpr int kLargestNumbers = 32767;
constexpr int kLargestHigh = 32767;
// The counts by position take NUMBERS x HIGH cells of 8 bytes: 32 MiB at
// most, where the program's whole range would ask for 8 GiB.
constexpr int64_t kLargestPositionCells = int64_t{1} << 22;
// Numbers drawn in all: the statistics take counts as doubles, which hold
// every whole number up to 2^53 exactly.
constexpr uint64_t kLargestDraws = uint64_t{1} << 53;
// Pairs are counted in an n x n table, so only for small ranges.
constexpr int kLargestPairRange = 1000;

struct Counts {
  std::vector<uint64_t> numbers;                 // by number - 1
  std::vector<std::vector<uint64_t>> positions;  // by position, number - 1
  std::vector<uint64_t> pairs;                   // [a * n + b], a < b
};

Counts drawAndCount(const numora::RoundPlan& plan, uint64_t rounds,
                    int32_t seed, bool countPairs) {
  const int n = plan.rangeSize;
  Counts counts{std::vector<uint64_t>(n),
                std::vector<std::vector<uint64_t>>(
                    plan.numDraw, std::vector<uint64_t>(n)),
                std::vector<uint64_t>(countPairs ? n * n : 0)};
  numora::UniformGenerator generator;
  generator.reseed(seed);
  numora::RoundDrawer drawer(plan);
  std::vector<int32_t> round(plan.numDraw);
  for (uint64_t r = 0; r < rounds; ++r) {
    drawer.draw(generator, round.data());
    for (int i = 0; i < plan.numDraw; ++i) {
      const int offset = round[i] - plan.low;
      ++counts.numbers[offset];
      ++counts.positions[i][offset];
      if (!countPairs) continue;
      for (int j = 0; j < i; ++j) {
        const int other = round[j] - plan.low;
        ++counts.pairs[offset < other ? offset * n + other
                                      : other * n + offset];
      }
    }
  }
  return counts;
}

void printTest(numora::ToolOutput& out, const std::string& name,
               double statistic, double degrees) {
  const double p = numora::chiSquareUpperTail(statistic, degrees);
  out.print("%-28s %12.2f %8.0f %10.6f  %s\n", name.c_str(), statistic,
              degrees, p, std::string(numora::verdict(p)).c_str());
}

// Writes each number's count to file and closes it. Returns 0, or the
// errno value of the first write (or the close) that failed.
int writeCounts(FILE* file, const Counts& counts, double expected,
                double deviation) {
  int error = 0;
  if (std::fprintf(file, "# number count expected standard_deviation\n") < 0) {
    error = errno;
  }
  for (size_t i = 0; i < counts.numbers.size() && error == 0; ++i) {
    if (std::fprintf(file, "%zu %" PRIu64 " %.3f %.3f\n", i + 1,
                     counts.numbers[i], expected, deviation) < 0) {
      error = errno;
    }
  }
  if (std::fclose(file) != 0 && error == 0) error = errno;
  return error;
}

}  // namespace

int main(int argc, char** argv) {
  numora::ToolArguments args(argc, argv);
  const bool countsWanted = args.option("--counts");
  const std::string countsPath(countsWanted ? args.text() : "");
  const int numbers = args.whole<int>(1, kLargestNumbers);
  const int high = args.whole<int>(2, kLargestHigh);
  const bool unique = args.choice({"repeats", "unique"}) == 1;
  const auto rounds = args.whole<uint64_t>(1, kLargestDraws / numbers);
  const auto seed = args.whole<int32_t>();
  args.require(!unique || numbers < high);
  args.require(int64_t{numbers} * high <= kLargestPositionCells);
  args.require(!numora::isStuckSeed(seed));  // it draws only the low limit
  if (!args.accepted()) return numora::usageError(kUsage);

  // Opened before the long work, so that a bad path costs no time.
  FILE* countsFile = nullptr;
  if (countsWanted) {
    countsFile = std::fopen(countsPath.c_str(), "w");
    if (countsFile == nullptr) {
      std::fprintf(stderr, "numora-frequencies: cannot write %s: %s\n",
                   countsPath.c_str(), std::strerror(errno));
      return 1;
    }
  }

  const numora::RoundPlan plan{numbers, 1, high, unique, false};
  const bool countPairs =
      unique && numbers >= 2 && numbers <= high - 2 && high <= kLargestPairRange;
  const Counts counts = drawAndCount(plan, rounds, seed, countPairs);

  numora::ToolOutput out("numora-frequencies");
  out.print("%d of 1 .. %d, %s, %" PRIu64 " rounds from seed %" PRId32
            ": %" PRIu64 " numbers\n",
            numbers, high, unique ? "unique" : "with repeats", rounds, seed,
            rounds * numbers);
  out.print("%-28s %12s %8s %10s  %s\n", "test", "chi-square", "df",
            "p-value", "verdict");
  const double degrees = high - 1;
  const double perRound = static_cast<double>(rounds) / high;
  // With repeats every number drawn is an independent draw, so the plain
  // statistic holds; unique rounds need the correction.
  printTest(out, "numbers",
            unique ? numora::uniqueNumbersStatistic(counts.numbers, numbers,
                                                    rounds)
                   : numora::pearsonStatistic(counts.numbers,
                                              perRound * numbers),
            degrees);
  for (int i = 0; i < numbers; ++i) {
    // Every position is uniform on its own, unique or not.
    printTest(out, "position " + std::to_string(i + 1),
              numora::pearsonStatistic(counts.positions[i], perRound),
              degrees);
  }
  if (countPairs) {
    printTest(out, "pairs beyond the numbers",
              numora::pairStatistic(counts.pairs, high, numbers, rounds),
              numora::pairDegrees(high));
  }

  if (countsFile != nullptr) {
    // A number is in a round with chance p = numbers/high, independently
    // from round to round when unique; with repeats it is drawn
    // numbers * rounds times with chance 1/high each.
    const double p = unique ? static_cast<double>(numbers) / high : 1.0 / high;
    const double trials =
        unique ? static_cast<double>(rounds) : static_cast<double>(rounds) * numbers;
    // The table first, so that on a console a failure shows below it.
    out.flush();
    const int error = writeCounts(countsFile, counts, trials * p,
                                  std::sqrt(trials * p * (1 - p)));
    if (error != 0) {
      std::fprintf(stderr, "numora-frequencies: cannot write %s: %s\n",
                   countsPath.c_str(), std::strerror(error));
      return out.finish(1);
    }
  }
  return out.finish();
}

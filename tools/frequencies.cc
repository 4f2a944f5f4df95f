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

#include <charconv>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "draw/draw_round.h"
#include "random/schrage.h"
#include "random/uniform_generator.h"
#include "tools/chi_square.h"

namespace {

constexpr int kUsageStatus = 2;  // missing or malformed argument
constexpr char kUsage[] =
    "usage: numora-frequencies [--counts FILE] NUMBERS HIGH unique|repeats "
    "ROUNDS SEED\n";
// Pairs are counted in an n x n table, so only for small ranges.
constexpr int kLargestPairRange = 1000;

template <typename Integer>
bool parseWhole(std::string_view text, Integer& value) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return !text.empty() && error == std::errc() && stop == end;
}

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

void printTest(const std::string& name, double statistic, double degrees) {
  const double p = numora::chiSquareUpperTail(statistic, degrees);
  std::printf("%-28s %12.2f %8.0f %10.6f  %s\n", name.c_str(), statistic,
              degrees, p, std::string(numora::verdict(p)).c_str());
}

bool writeCounts(const char* path, const Counts& counts, double expected,
                 double deviation) {
  FILE* file = std::fopen(path, "w");
  if (file == nullptr) return false;
  std::fprintf(file, "# number count expected standard_deviation\n");
  for (size_t i = 0; i < counts.numbers.size(); ++i) {
    std::fprintf(file, "%zu %" PRIu64 " %.3f %.3f\n", i + 1, counts.numbers[i],
                 expected, deviation);
  }
  const bool written = !std::ferror(file);
  return std::fclose(file) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
  const char* countsPath = nullptr;
  int first = 1;  // index of NUMBERS
  if (argc >= 3 && std::string_view(argv[1]) == "--counts") {
    countsPath = argv[2];
    first = 3;
  }
  int numbers = 0;
  int high = 0;
  uint64_t rounds = 0;
  int32_t seed = 0;
  const std::string_view mode = argc - first == 5 ? argv[first + 2] : "";
  const bool unique = mode == "unique";
  if (argc - first != 5 || !parseWhole(argv[first], numbers) ||
      !parseWhole(argv[first + 1], high) ||
      !(unique || mode == "repeats") ||
      !parseWhole(argv[first + 3], rounds) ||
      !parseWhole(argv[first + 4], seed) || numbers < 1 || high < 2 ||
      high > 32767 || (unique && numbers >= high) || rounds < 1 ||
      seed % numora::kMinimalStandard.modulus == 0) {
    std::fputs(kUsage, stderr);
    return kUsageStatus;
  }

  const numora::RoundPlan plan{numbers, 1, high, unique, false};
  const bool countPairs =
      unique && numbers >= 2 && numbers <= high - 2 && high <= kLargestPairRange;
  const Counts counts = drawAndCount(plan, rounds, seed, countPairs);

  std::printf("%d of 1 .. %d, %s, %" PRIu64 " rounds from seed %" PRId32
              ": %" PRIu64 " numbers\n",
              numbers, high, unique ? "unique" : "with repeats", rounds, seed,
              rounds * numbers);
  std::printf("%-28s %12s %8s %10s  %s\n", "test", "chi-square", "df",
              "p-value", "verdict");
  const double degrees = high - 1;
  const double perRound = static_cast<double>(rounds) / high;
  // With repeats every number drawn is an independent draw, so the plain
  // statistic holds; unique rounds need the correction.
  printTest("numbers",
            unique ? numora::uniqueNumbersStatistic(counts.numbers, numbers,
                                                    rounds)
                   : numora::pearsonStatistic(counts.numbers,
                                              perRound * numbers),
            degrees);
  for (int i = 0; i < numbers; ++i) {
    // Every position is uniform on its own, unique or not.
    printTest("position " + std::to_string(i + 1),
              numora::pearsonStatistic(counts.positions[i], perRound),
              degrees);
  }
  if (countPairs) {
    printTest("pairs beyond the numbers",
              numora::pairStatistic(counts.pairs, high, numbers, rounds),
              numora::pairDegrees(high));
  }

  if (countsPath != nullptr) {
    // A number is in a round with chance p = numbers/high, independently
    // from round to round when unique; with repeats it is drawn
    // numbers * rounds times with chance 1/high each.
    const double p = unique ? static_cast<double>(numbers) / high : 1.0 / high;
    const double trials =
        unique ? static_cast<double>(rounds) : static_cast<double>(rounds) * numbers;
    if (!writeCounts(countsPath, counts, trials * p,
                     std::sqrt(trials * p * (1 - p)))) {
      std::fprintf(stderr, "numora-frequencies: cannot write %s\n", countsPath);
      return 1;
    }
  }
  return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}

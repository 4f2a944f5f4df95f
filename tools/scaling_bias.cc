// numora-bias [--brute-force] N [LOW]
//
// The exact fairness of the default algorithm's scaling for a range of N
// numbers: over one period its outputs 1 .. 2^31-2 each come once, and a
// draw takes the offset (N * output) div (2^31 - 1), so counting outputs per
// offset gives each number's exact probability. Prints the smallest and
// largest count, the largest relative deviation from a uniform draw, and
// which numbers have the largest and which the smallest count: offsets
// 0 .. N-1, or the numbers LOW .. LOW+N-1 of the game -lLOW -hLOW+N-1.
// --brute-force counts by taking every output in turn (a few seconds)
// instead of the closed form, to check it.

#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <string>
#include <vector>

#include "random/schrage.h"
#include "tools/scaling_counts.h"
#include "tools/tool_arguments.h"
#include "tools/tool_output.h"

namespace {

constexpr char kUsage[] =
    "usage: numora-bias [--brute-force] N [LOW]\n"
    "       N from 1 to 65536; LOW from -32768, and LOW + N - 1 at most 32767\n";
// The program's range sizes and limits: 16-bit limits, so 1 .. 65536 numbers.
constexpr int64_t kLargestRange = 65536;
constexpr int64_t kSmallestLimit = -32768;
constexpr int64_t kLargestLimit = 32767;
// Ranges of favoured numbers listed before the list is cut short.
constexpr size_t kListedRanges = 48;
// Decimals of the uniform count.
constexpr int kUniformDecimals = 9;

// "a..b, c, d..e" for the numbers whose count is `wanted`; cut short after
// kListedRanges ranges.
std::string numbersWithCount(const std::vector<uint64_t>& counts,
                             uint64_t wanted, int64_t low) {
  std::string list;
  size_t ranges = 0;
  for (size_t first = 0; first < counts.size();) {
    if (counts[first] != wanted) {
      ++first;
      continue;
    }
    size_t last = first;
    while (last + 1 < counts.size() && counts[last + 1] == wanted) ++last;
    if (++ranges <= kListedRanges) {
      if (!list.empty()) list += ", ";
      list += std::to_string(low + static_cast<int64_t>(first));
      if (last > first) {
        list += ".." + std::to_string(low + static_cast<int64_t>(last));
      }
    }
    first = last + 1;
  }
  if (ranges > kListedRanges) {
    list += ", ... (" + std::to_string(ranges) + " ranges in all)";
  }
  return list;
}

// whole / n with kUniformDecimals decimals, by long division.
std::string exactQuotient(uint64_t whole, uint64_t n) {
  std::string text = std::to_string(whole / n) + ".";
  uint64_t remainder = whole % n;
  for (int i = 0; i < kUniformDecimals; ++i) {
    remainder *= 10;
    text += static_cast<char>('0' + remainder / n);
    remainder %= n;
  }
  return text;
}

void report(const std::vector<uint64_t>& counts, int64_t low, bool lowGiven,
            numora::ToolOutput& out) {
  const uint64_t n = counts.size();
  const uint64_t outputs = numora::kMinimalStandard.modulus - 1;
  const auto [smallest, largest] =
      std::minmax_element(counts.begin(), counts.end());
  uint64_t atSmallest = 0;
  uint64_t atLargest = 0;
  uint64_t total = 0;
  uint64_t worstDistance = 0;  // largest |n * count - outputs|
  for (uint64_t count : counts) {
    atSmallest += count == *smallest;
    atLargest += count == *largest;
    total += count;
    const uint64_t scaled = n * count;
    worstDistance = std::max(worstDistance, scaled > outputs
                                                ? scaled - outputs
                                                : outputs - scaled);
  }
  const char* what = lowGiven ? "numbers" : "offsets";
  out.print("range: %" PRIu64 " numbers, %s %" PRId64 " .. %" PRId64 "\n",
            n, what, low, low + static_cast<int64_t>(n) - 1);
  out.print("outputs per period: %" PRIu64 ", counted: %" PRIu64 "\n",
            outputs, total);
  out.print("uniform count: %s\n", exactQuotient(outputs, n).c_str());
  out.print("smallest count: %" PRIu64 ", for %" PRIu64 " of the %s\n",
            *smallest, atSmallest, what);
  out.print("largest count: %" PRIu64 ", for %" PRIu64 " of the %s\n",
            *largest, atLargest, what);
  // |count - outputs/n| / (outputs/n), for the worst number.
  out.print("largest relative deviation from uniform: %.4g\n",
            static_cast<double>(worstDistance) / static_cast<double>(outputs));
  out.print("largest over smallest: 1 + %.4g\n",
            static_cast<double>(*largest - *smallest) /
                static_cast<double>(*smallest));
  if (*smallest == *largest) {
    out.print("every one of the %s is equally likely\n", what);
    return;
  }
  out.print("favoured (largest count): %s\n",
            numbersWithCount(counts, *largest, low).c_str());
  out.print("least likely (smallest count): %s\n",
            numbersWithCount(counts, *smallest, low).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  numora::ToolArguments args(argc, argv);
  const bool bruteForce = args.option("--brute-force");
  const auto n = args.whole<int64_t>(1, kLargestRange);
  const bool lowGiven = args.more();
  const auto low = lowGiven ? args.whole<int64_t>(kSmallestLimit,
                                                  kLargestLimit - (n - 1))
                            : int64_t{0};
  if (!args.accepted()) return numora::usageError(kUsage);

  const uint64_t modulus = numora::kMinimalStandard.modulus;
  const auto size = static_cast<uint64_t>(n);
  numora::ToolOutput out("numora-bias");
  report(bruteForce ? numora::bruteForceOffsetCounts(size, modulus)
                    : numora::offsetCounts(size, modulus),
         low, lowGiven, out);
  return out.finish();
}

#ifndef NUMORA_TOOLS_CHI_SQUARE_H_
#define NUMORA_TOOLS_CHI_SQUARE_H_

#include <cstdint>
#include <string_view>
#include <vector>

namespace numora {

// Pearson's statistic: the sum of (count - expected)^2 / expected.
// Precondition: expected > 0.
double pearsonStatistic(const std::vector<uint64_t>& counts, double expected);

// The probability that a chi-square variable with `degrees` degrees of
// freedom exceeds `statistic`: the p-value of a goodness-of-fit test.
// Preconditions: degrees > 0, statistic >= 0.
double chiSquareUpperTail(double statistic, double degrees);

// The verdict the test suites give a p-value, on dieharder's scale: a
// p-value within 10^-6 of 0 or 1 fails, one within 0.005 is weak (a fit too
// good to be true counts as much as a bad one). A fair generator gets
// "weak" in about one test in a hundred.
std::string_view verdict(double pValue);

// Pairs within rounds of k different numbers out of n: the count of each
// unordered pair, after taking out what the counts of the single numbers
// already explain, scaled so that it is a chi-square variable with
// n(n-3)/2 degrees of freedom when every k-subset is equally likely.
// The raw statistic over all pairs is not one, as the 15 pairs of a round
// of 6 are not independent. pairCounts[a * n + b], a < b, holds the rounds
// that held both a and b. Preconditions: 2 <= k <= n-2 (with k = n-1 the
// pairs follow from the single numbers), rounds >= 1.
double pairStatistic(const std::vector<uint64_t>& pairCounts, int n, int k,
                     uint64_t rounds);

// Degrees of freedom of pairStatistic.
inline double pairDegrees(int n) { return n * (n - 3) / 2.0; }

// For the counts of single numbers over rounds of k different numbers out
// of n: Pearson's statistic times (n-1)/(n-k), which makes it a chi-square
// variable with n-1 degrees of freedom (numbers in one round are not
// independent, so the plain statistic runs low). k = 1 gives the plain
// statistic. Preconditions: 1 <= k < n.
double uniqueNumbersStatistic(const std::vector<uint64_t>& counts, int k,
                              uint64_t rounds);

}  // namespace numora

#endif  // NUMORA_TOOLS_CHI_SQUARE_H_

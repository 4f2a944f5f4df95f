#include "tools/chi_square.h"

#include <cmath>

namespace numora {
namespace {

// Enough terms of the series or the continued fraction for double precision
// at the degrees of freedom used here (up to some thousands).
constexpr int kMaxTerms = 100000;
constexpr double kEpsilon = 1e-15;  // relative size of the last term kept
constexpr double kTiny = 1e-300;    // keeps the continued fraction off 0

// The regularised lower incomplete gamma function P(a, x) by its series;
// converges fast for x < a + 1.
double lowerGammaSeries(double a, double x) {
  double term = 1.0 / a;
  double sum = term;
  for (int i = 1; i < kMaxTerms && std::fabs(term) > std::fabs(sum) * kEpsilon;
       ++i) {
    term *= x / (a + i);
    sum += term;
  }
  return sum * std::exp(-x + a * std::log(x) - std::lgamma(a));
}

// The regularised upper incomplete gamma function Q(a, x) by its continued
// fraction (modified Lentz); converges fast for x >= a + 1.
double upperGammaFraction(double a, double x) {
  double b = x + 1.0 - a;
  double c = 1.0 / kTiny;
  double d = 1.0 / b;
  double h = d;
  for (int i = 1; i < kMaxTerms; ++i) {
    const double an = -i * (i - a);
    b += 2.0;
    d = an * d + b;
    if (std::fabs(d) < kTiny) d = kTiny;
    c = b + an / c;
    if (std::fabs(c) < kTiny) c = kTiny;
    d = 1.0 / d;
    const double step = d * c;
    h *= step;
    if (std::fabs(step - 1.0) < kEpsilon) break;
  }
  return std::exp(-x + a * std::log(x) - std::lgamma(a)) * h;
}

}  // namespace

double pearsonStatistic(const std::vector<uint64_t>& counts, double expected) {
  double sum = 0.0;
  for (uint64_t count : counts) {
    const double difference = static_cast<double>(count) - expected;
    sum += difference * difference / expected;
  }
  return sum;
}

double chiSquareUpperTail(double statistic, double degrees) {
  const double a = degrees / 2.0;
  const double x = statistic / 2.0;
  if (x <= 0.0) return 1.0;
  return x < a + 1.0 ? 1.0 - lowerGammaSeries(a, x) : upperGammaFraction(a, x);
}

std::string_view verdict(double pValue) {
  constexpr double kFailed = 1e-6;  // dieharder's line for a failure
  constexpr double kWeak = 0.005;   // dieharder's weak line
  if (pValue < kFailed || pValue > 1.0 - kFailed) return "FAILED";
  if (pValue < kWeak || pValue > 1.0 - kWeak) return "WEAK";
  return "PASSED";
}

double uniqueNumbersStatistic(const std::vector<uint64_t>& counts, int k,
                              uint64_t rounds) {
  const double n = static_cast<double>(counts.size());
  const double expected = static_cast<double>(rounds) * k / n;
  return pearsonStatistic(counts, expected) * (n - 1) / (n - k);
}

double pairStatistic(const std::vector<uint64_t>& pairCounts, int n, int k,
                     uint64_t rounds) {
  // Chances that a random k-subset holds 2, 3 and 4 given numbers.
  const double q2 = static_cast<double>(k) * (k - 1) / (n * (n - 1.0));
  const double q3 = q2 * (k - 2) / (n - 2);
  const double q4 = q3 * (k - 3) / (n - 3);
  // The covariance of two pair counts of one round is q2(1-q2) for the same
  // pair, q3-q2^2 for pairs sharing a number and q4-q2^2 for disjoint ones.
  // Off the part that single numbers explain, that matrix is this multiple
  // of the identity (the smallest eigenvalue of the triangular graph's
  // scheme), with multiplicity n(n-3)/2.
  const double variance =
      q2 * (1 - q2) - 2 * (q3 - q2 * q2) + (q4 - q2 * q2);

  // Fit count(a,b) by u_a + u_b in least squares; what is left over is the
  // part of the counts that the single numbers do not explain.
  std::vector<double> rowSums(n, 0.0);
  double total = 0.0;
  for (int a = 0; a < n; ++a) {
    for (int b = a + 1; b < n; ++b) {
      const auto count = static_cast<double>(pairCounts[a * n + b]);
      rowSums[a] += count;
      rowSums[b] += count;
      total += count;
    }
  }
  const double sumOfU = total / (n - 1);
  std::vector<double> u(n);
  for (int a = 0; a < n; ++a) u[a] = (rowSums[a] - sumOfU) / (n - 2);
  double squares = 0.0;
  for (int a = 0; a < n; ++a) {
    for (int b = a + 1; b < n; ++b) {
      const double left =
          static_cast<double>(pairCounts[a * n + b]) - u[a] - u[b];
      squares += left * left;
    }
  }
  return squares / (static_cast<double>(rounds) * variance);
}

}  // namespace numora

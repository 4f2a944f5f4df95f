// numora-extended-product-table > tests/golden/extended_product_table.h
//
// Writes the golden table of the combined generator's deviates: for chosen
// outputs, the bit pattern of kCombinedUnitScale * output formed in x87
// extended precision, compared with the ceiling in that form and rounded to
// double. It computes them with the x87 unit itself, through long double, so
// it builds only where long double is the x87 80-bit type (x86-64 and i686
// Linux) and must run with SSE2 doubles (x86-64) to tell the double-rounded
// deviates from the singly rounded ones. The table was made with g++ 12 on
// x86-64 Linux; the tests check it on every target, and on x86-64 check that
// this program still makes it byte for byte.

#include <cfloat>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>
#include <string>

#include "random/algorithms.h"
#include "tests/fnv1a.h"

static_assert(std::numeric_limits<long double>::digits == 64,
              "the table is made with x87 extended precision");
static_assert(FLT_EVAL_METHOD == 0,
              "double products must be rounded once, as SSE2 does");

namespace {

using numora::kCombinedUnitScale;
using numora::kDeviateCeiling;

// The first modulus of the combined generator, M1; its outputs are 1 .. M1-1.
constexpr uint32_t kFirstModulus = 2147483563;
// Consecutive outputs searched for ties above each power of two from 2^11
// (below it the product fits in 64 bits and nothing is rounded) and below
// the top of the range: every product width from 65 to 85 bits.
constexpr uint32_t kStretch = 16384;
constexpr int kFirstStretchBit = 11;
// Exact ties of the first rounding listed per stretch; they are common where
// few bits are dropped, so only the first few are taken.
constexpr int kExactTiesPerStretch = 4;
// Every kSweepStride-th output of the whole 32-bit range goes into the
// checksum; a prime, so the sweep meets every residue of the low bits.
constexpr uint32_t kSweepStride = 2039;
// Outputs taken on each side of the top, of the ceiling and of the powers.
constexpr uint32_t kNear = 3;

long double extendedProduct(uint32_t output) {
  return static_cast<long double>(kCombinedUnitScale) * output;
}

double x87Deviate(uint32_t output) {
  const long double temp = extendedProduct(output);
  return temp > kDeviateCeiling ? kDeviateCeiling : static_cast<double>(temp);
}

double singleRoundedDeviate(uint32_t output) {
  const double temp = kCombinedUnitScale * static_cast<double>(output);
  return temp > kDeviateCeiling ? kDeviateCeiling : temp;
}

uint64_t bits(double x) {
  uint64_t b;
  std::memcpy(&b, &x, sizeof b);
  return b;
}

// Whether the exact product lies exactly halfway between two 64-bit
// significands, so that the first rounding is decided by ties to even.
// fma gives the exact difference from the rounded product: it has at most
// 21 bits.
bool exactTieAt64Bits(uint32_t output) {
  const long double rounded = extendedProduct(output);
  const long double error = std::fma(static_cast<long double>(kCombinedUnitScale),
                                      output, -rounded);
  const long double halfUlp = std::ldexp(1.0L, std::ilogb(rounded) - 64);
  return std::fabs(error) == halfUlp;
}

std::map<uint32_t, std::string> chosenOutputs() {
  std::map<uint32_t, std::string> chosen;
  const auto add = [&](uint32_t output, const std::string& why) {
    chosen.emplace(output, why);  // the first reason stays
  };
  add(6729, "the smallest output whose double rounding differs");
  add(0, "zero");
  for (int bit = 0; bit < 32; ++bit) {
    add(uint32_t{1} << bit, "2^" + std::to_string(bit));
  }
  for (int bit = 0; bit < 32; ++bit) {
    const uint32_t power = uint32_t{1} << bit;
    for (uint32_t d = 1; d <= kNear; ++d) {
      add(power + d, "just above 2^" + std::to_string(bit));
      if (power > d) add(power - d, "just below 2^" + std::to_string(bit));
    }
  }
  for (uint32_t d = 0; d <= kNear; ++d) {
    add(kFirstModulus - 1 - d, "top of the range");
    add(kFirstModulus + d, "past the range: the ceiling");
    add(std::numeric_limits<uint32_t>::max() - d, "largest 32-bit outputs");
  }
  // Where the ceiling takes over: the largest output whose product does not
  // exceed it.
  uint32_t last = kFirstModulus;
  while (extendedProduct(last) > kDeviateCeiling) --last;
  add(last, "largest output below the ceiling");

  std::map<uint32_t, std::string> stretches;
  for (int bit = kFirstStretchBit; bit < 31; ++bit) {
    stretches.emplace(uint32_t{1} << bit, "above 2^" + std::to_string(bit));
  }
  stretches.emplace(kFirstModulus - kStretch, "below the top");
  for (const auto& [from, where] : stretches) {
    int exactTies = 0;
    for (uint32_t output = from; output < from + kStretch; ++output) {
      if (x87Deviate(output) != singleRoundedDeviate(output)) {
        add(output, "double rounding differs, " + where);
      } else if (exactTies < kExactTiesPerStretch &&
                 exactTieAt64Bits(output)) {
        ++exactTies;
        add(output, "exact tie at 64 bits, " + where);
      }
    }
  }
  return chosen;
}

}  // namespace

int main() {
  std::printf(
      "// The combined generator's deviates for chosen outputs, made with x87\n"
      "// extended precision by tools/extended_product_table.cc (see there);\n"
      "// do not edit.\n"
      "#ifndef NUMORA_TESTS_GOLDEN_EXTENDED_PRODUCT_TABLE_H_\n"
      "#define NUMORA_TESTS_GOLDEN_EXTENDED_PRODUCT_TABLE_H_\n\n"
      "#include <cstdint>\n\n"
      "namespace numora {\n\n"
      "struct GoldenDeviate {\n"
      "  uint32_t output;\n"
      "  uint64_t bits;  // of the deviate, a double\n"
      "};\n\n"
      "inline constexpr GoldenDeviate kExtendedProductTable[] = {\n");
  for (const auto& [output, why] : chosenOutputs()) {
    std::printf("    {0x%08" PRIx32 "u, 0x%016" PRIx64 "u},  // %s\n", output,
                bits(x87Deviate(output)), why.c_str());
  }
  numora::Fnv1a sweep;
  uint64_t count = 0;
  for (uint64_t output = 0; output <= std::numeric_limits<uint32_t>::max();
       output += kSweepStride) {
    sweep.add(bits(x87Deviate(static_cast<uint32_t>(output))));
    ++count;
  }
  std::printf(
      "};\n\n"
      "// FNV-1a of the deviates' bit patterns, each as eight bytes lowest\n"
      "// first, for the outputs 0, kSweepStride, 2 * kSweepStride ... up to\n"
      "// 2^32 - 1: %" PRIu64 " outputs.\n"
      "inline constexpr uint32_t kSweepStride = %" PRIu32 ";\n"
      "inline constexpr uint64_t kSweepChecksum = 0x%016" PRIx64 "u;\n\n"
      "}  // namespace numora\n\n"
      "#endif  // NUMORA_TESTS_GOLDEN_EXTENDED_PRODUCT_TABLE_H_\n",
      count, kSweepStride, sweep.value());
  return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}

#include "random/extended_product.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "random/algorithms.h"

namespace numora {
namespace {

// A 53-bit significand times a 32-bit output needs up to 85 bits.
__extension__ typedef unsigned __int128 Uint128;

// Bits below the hidden bit of a double's significand.
constexpr int kFractionBits = 52;
// Exponent bias of a double, taken to the last bit of the significand.
constexpr int kExponentBias = 1023 + kFractionBits;
// Bits of an x87 extended significand, and the bits it has beyond a double's.
constexpr int kExtendedBits = 64;
constexpr int kExtraBits = kExtendedBits - (kFractionBits + 1);

// significand * 2^exponent, with bit 63 of the significand set.
struct Extended {
  uint64_t significand;
  int exponent;
};

// A positive normal double as an extended value; exact.
constexpr Extended widen(double x) {
  const auto bits = std::bit_cast<uint64_t>(x);
  const uint64_t hidden = uint64_t{1} << kFractionBits;
  const uint64_t fraction = bits & (hidden - 1);
  const int biased = static_cast<int>(bits >> kFractionBits);
  return {(fraction | hidden) << kExtraBits,
          biased - kExponentBias - kExtraBits};
}

constexpr Extended kScale = widen(kCombinedUnitScale);
constexpr Extended kCeiling = widen(kDeviateCeiling);
// The multiplier used below is the double's own 53-bit significand.
constexpr uint64_t kScaleSignificand = kScale.significand >> kExtraBits;
static_assert(std::bit_cast<uint64_t>(kCombinedUnitScale) ==
              0x3E0000000AA00007u);

// Drops the low `drop` bits of v (0 < drop < width of v), rounding to
// nearest, ties to even. The result may carry into one more bit than was kept.
template <typename Unsigned>
Unsigned roundDropping(Unsigned v, int drop) {
  const Unsigned half = Unsigned{1} << (drop - 1);
  const Unsigned rest = v & ((half << 1) - 1);
  Unsigned kept = v >> drop;
  if (rest > half || (rest == half && (kept & 1) != 0)) ++kept;
  return kept;
}

int bitWidth(Uint128 v) {
  const auto high = static_cast<uint64_t>(v >> 64);
  return high != 0 ? 64 + std::bit_width(high)
                   : std::bit_width(static_cast<uint64_t>(v));
}

// The exact product rounded to a 64-bit significand, as an x87 multiply with
// full precision control does it.
Extended extendedProduct(uint32_t output) {
  const Uint128 product = Uint128{kScaleSignificand} * output;  // exact
  const int width = bitWidth(product);  // 53 .. 85 for output >= 1
  int exponent = kScale.exponent + kExtraBits;
  if (width <= kExtendedBits) {
    const int up = kExtendedBits - width;
    return {static_cast<uint64_t>(product) << up, exponent - up};
  }
  const int drop = width - kExtendedBits;
  Uint128 kept = roundDropping(product, drop);
  exponent += drop;
  if (bitWidth(kept) > kExtendedBits) {  // rounded up to the next power of 2
    kept >>= 1;
    ++exponent;
  }
  return {static_cast<uint64_t>(kept), exponent};
}

bool greater(const Extended& a, const Extended& b) {
  if (a.exponent != b.exponent) return a.exponent > b.exponent;
  return a.significand > b.significand;
}

}  // namespace

double extendedProductDeviate(uint32_t output) {
  if (output == 0) return 0.0;
  const Extended temp = extendedProduct(output);
  if (greater(temp, kCeiling)) return kDeviateCeiling;
  // At most 2^53, so the conversion is exact; ldexp only moves the exponent,
  // as the result is far from the subnormal range.
  const uint64_t rounded = roundDropping(temp.significand, kExtraBits);
  return std::ldexp(static_cast<double>(rounded), temp.exponent + kExtraBits);
}

}  // namespace numora

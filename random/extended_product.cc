#include "random/extended_product.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "random/algorithms.h"

namespace numora {
namespace {

// Bits below the hidden bit of a double's significand.
constexpr int kFractionBits = 52;
// Bits of an x87 extended significand, and the bits it has beyond a double's.
constexpr int kExtendedBits = 64;
constexpr int kExtraBits = kExtendedBits - (kFractionBits + 1);
// The low half of a 64-bit word.
constexpr uint64_t kLow32 = 0xFFFFFFFFu;

// significand * 2^exponent, with bit 63 of the significand set.
struct Extended {
  uint64_t significand;
  int exponent;
};

// A positive normal double as an extended value; exact. Halving and
// doubling a double are exact, so the loops bring x into [1, 2) without
// changing its significand, which is then a whole number of 2^-52.
constexpr Extended widen(double x) {
  int exponent = 0;
  while (x >= 2.0) {
    x /= 2.0;
    ++exponent;
  }
  while (x < 1.0) {
    x *= 2.0;
    --exponent;
  }
  const auto significand =
      static_cast<uint64_t>(x * static_cast<double>(uint64_t{1} << kFractionBits));
  return {significand << kExtraBits, exponent - kFractionBits - kExtraBits};
}

constexpr Extended kScale = widen(kCombinedUnitScale);
constexpr Extended kCeiling = widen(kDeviateCeiling);
// The multiplier used below is the double's own 53-bit significand.
constexpr uint64_t kScaleSignificand = kScale.significand >> kExtraBits;
// The bits of kCombinedUnitScale, 0x3E0000000AA00007, with the hidden bit.
static_assert(kScaleSignificand == 0x1000000AA00007u);

// An unsigned number of up to 128 bits in two 64-bit halves.
struct Wide {
  uint64_t high;
  uint64_t low;
};

// a * b, exactly: the two partial products of a's 32-bit halves each fit in
// 64 bits, and so does the carry between them.
constexpr Wide multiply(uint64_t a, uint32_t b) {
  const uint64_t lowPart = (a & kLow32) * b;
  const uint64_t highPart = (a >> 32) * b;
  const uint64_t low = lowPart + (highPart << 32);
  const uint64_t carry = low < lowPart ? 1 : 0;
  return {(highPart >> 32) + carry, low};
}

constexpr int bitWidth(const Wide& v) {
  return v.high != 0 ? 64 + std::bit_width(v.high) : std::bit_width(v.low);
}

// Whether rest, the bits dropped below a kept value, round it up: more than
// half of the last kept bit, or exactly half with the kept value odd.
// half is the value of the highest dropped bit.
constexpr bool roundsUp(uint64_t rest, uint64_t half, uint64_t kept) {
  return rest > half || (rest == half && (kept & 1) != 0);
}

// The exact product rounded to a 64-bit significand, to nearest, ties to
// even, as an x87 multiply with full precision control does it.
constexpr Extended extendedProduct(uint32_t output) {
  const Wide product = multiply(kScaleSignificand, output);
  const int width = bitWidth(product);  // 53 .. 85 for output >= 1
  const int exponent = kScale.exponent + kExtraBits;
  if (width <= kExtendedBits) {
    const int up = kExtendedBits - width;
    return {product.low << up, exponent - up};
  }
  // 1 .. 21 bits to drop, all of them in the low half, so the 64 bits kept
  // are the top of the low half joined to the high half.
  const int drop = width - kExtendedBits;
  const uint64_t half = uint64_t{1} << (drop - 1);
  const uint64_t rest = product.low & ((half << 1) - 1);
  uint64_t kept = (product.high << (64 - drop)) | (product.low >> drop);
  if (!roundsUp(rest, half, kept)) return {kept, exponent + drop};
  ++kept;
  // All ones rounded up to the next power of two, whose top bit is gone.
  if (kept == 0) return {uint64_t{1} << 63, exponent + drop + 1};
  return {kept, exponent + drop};
}

constexpr bool greater(const Extended& a, const Extended& b) {
  if (a.exponent != b.exponent) return a.exponent > b.exponent;
  return a.significand > b.significand;
}

// An extended value rounded to the nearest double, ties to even, built bit
// by bit. Precondition: the result is a normal double, which holds for
// every product here (from 2^-32 up to 2).
double toDouble(const Extended& v) {
  const uint64_t half = uint64_t{1} << (kExtraBits - 1);
  const uint64_t rest = v.significand & ((half << 1) - 1);
  uint64_t significand = v.significand >> kExtraBits;  // 53 bits
  int exponent = v.exponent + kExtraBits;
  if (roundsUp(rest, half, significand)) {
    ++significand;
    if (significand >> (kFractionBits + 1) != 0) {  // carried to 2^53
      significand >>= 1;
      ++exponent;
    }
  }
  // Both exact: the significand has 53 bits and the result is normal.
  return std::ldexp(static_cast<double>(significand), exponent);
}

}  // namespace

double extendedProductDeviate(uint32_t output) {
  if (output == 0) return 0.0;
  const Extended temp = extendedProduct(output);
  if (greater(temp, kCeiling)) return kDeviateCeiling;
  return toDouble(temp);
}

}  // namespace numora

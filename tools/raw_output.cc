#include "tools/raw_output.h"

#include <cmath>

#include "random/algorithms.h"
#include "random/extended_product.h"
#include "random/rounded_product.h"
#include "random/schrage.h"

namespace numora {

std::optional<uint32_t> rawOutput(DeviateFunction algorithm, double deviate) {
  const bool combined = algorithm == combinedShuffled;
  const double modulus =
      combined ? kCombinedFirst.modulus : kMinimalStandard.modulus;
  // deviate * modulus is within 2^-21 of the output, so rounding finds it;
  // the check below proves it.
  const auto output = static_cast<uint32_t>(std::lround(deviate * modulus));
  // The combined generator never yields 0, and its product wants a positive
  // output.
  if (combined && output == 0) return std::nullopt;
  // Rounded once to double, as the algorithms round it, on x87 too.
  const double product =
      combined ? extendedProductDeviate(output)
               : roundedProduct(kUnitScale, static_cast<double>(output));
  if (product != deviate) return std::nullopt;
  return output;
}

}  // namespace numora

#include <cstdint>

#include "random/algorithms.h"
#include "random/rounded_product.h"
#include "random/schrage.h"

namespace numora {

double minimalStandard(UniformGenerator& g) {
  const int32_t state = schrageStep(g.state(), kMinimalStandard);
  g.setState(state);
  // At most (M-1)/M: no ceiling is needed.
  return roundedProduct(kUnitScale, state);
}

}  // namespace numora

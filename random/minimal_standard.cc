#include <cstdint>

#include "random/algorithms.h"
#include "random/schrage.h"

namespace numora {

double minimalStandard(UniformGenerator& g) {
  const int32_t state = schrageStep(g.state(), kMinimalStandard);
  g.setState(state);
  // At most (M-1)/M: no ceiling is needed, and the product is exact in a
  // 64-bit significand, so a plain double product gives the same deviate.
  return kUnitScale * state;
}

}  // namespace numora

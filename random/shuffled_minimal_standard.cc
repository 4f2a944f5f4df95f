#include <cstdint>

#include "random/algorithms.h"
#include "random/rounded_product.h"
#include "random/schrage.h"
#include "random/shuffle_table.h"

namespace numora {
namespace {

// 1 + (M - 1) / 32 = 2^26: an output in 0 .. M-1 divided by it picks a slot.
constexpr int kIndexShift = 26;

// Program-wide: every generator using this algorithm shares the table.
ShuffleTable shuffleTable;
// The last value taken out of the table; 0 means "not filled yet".
int32_t shuffleOutput = 0;

void fillTable(UniformGenerator& g) {
  g.setState(fillShuffleTable(g.state(), kMinimalStandard, shuffleTable));
  shuffleOutput = shuffleTable[0];
}

}  // namespace

double shuffledMinimalStandard(UniformGenerator& g) {
  if (g.state() <= 0 || shuffleOutput == 0) fillTable(g);
  const int32_t state = schrageStep(g.state(), kMinimalStandard);
  g.setState(state);
  // shuffleOutput is a step result, so it lies in 0 .. M-1 and the shift
  // yields 0 .. 31.
  const int j = shuffleOutput >> kIndexShift;
  shuffleOutput = shuffleTable[j];
  shuffleTable[j] = state;
  // The product never exceeds (M-1)/M, so the ceiling is a safeguard only.
  const double deviate = roundedProduct(kUnitScale, shuffleOutput);
  return deviate > kDeviateCeiling ? kDeviateCeiling : deviate;
}

}  // namespace numora

#include <cstdint>

#include "random/algorithms.h"
#include "random/extended_product.h"
#include "random/schrage.h"
#include "random/shuffle_table.h"

namespace numora {
namespace {

// 1 + (M1 - 1) / 32: an output in 0 .. M1-1 divided by it picks a slot.
constexpr int32_t kIndexDivisor = 67108862;
// M1 - 1: brings a difference of the two sequences that is below 1 back into
// 1 .. M1-1.
constexpr int32_t kWrap = kCombinedFirst.modulus - 1;
// The second sequence's state before the first warm-up of the program.
constexpr int32_t kSecondStateAtStart = 123456789;

// Program-wide: every generator using this algorithm shares all three.
ShuffleTable combinedTable;
// The last output; 0 means "not filled yet". Once drawn it is never below 1.
int32_t combinedOutput = 0;
int32_t secondState = kSecondStateAtStart;

void fillTable(UniformGenerator& g) {
  // Both sequences start from the unchanged, non-positive state; the second
  // one is not put back to its value at program start.
  secondState = g.state();
  g.setState(fillShuffleTable(g.state(), kCombinedFirst, combinedTable));
  combinedOutput = combinedTable[0];
}

}  // namespace

double combinedShuffled(UniformGenerator& g) {
  if (g.state() <= 0 || combinedOutput == 0) fillTable(g);
  const int32_t state = schrageStep(g.state(), kCombinedFirst);
  g.setState(state);
  secondState = schrageStep(secondState, kCombinedSecond);
  const int j = combinedOutput / kIndexDivisor;  // 0 .. 31
  // Both terms are step results in 0 .. M-1, so the difference cannot
  // overflow, and after the wrap it lies in 1 .. M1-1.
  combinedOutput = combinedTable[j] - secondState;
  combinedTable[j] = state;
  if (combinedOutput < 1) combinedOutput += kWrap;
  return extendedProductDeviate(static_cast<uint32_t>(combinedOutput));
}

int32_t combinedSecondState() { return secondState; }

}  // namespace numora

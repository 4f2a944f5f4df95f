#include "draw/draw_round.h"

#include <cstdlib>

namespace numora {
namespace {

int compareNumbers(const void* a, const void* b) {
  const int32_t x = *static_cast<const int32_t*>(a);
  const int32_t y = *static_cast<const int32_t*>(b);
  return x < y ? -1 : (x > y ? 1 : 0);
}

bool contains(const int32_t* numbers, int32_t count, int32_t x) {
  for (int32_t i = 0; i < count; ++i) {
    if (numbers[i] == x) return true;
  }
  return false;
}

}  // namespace

void drawRound(UniformGenerator& generator, const RoundPlan& plan,
               int32_t* numbers) {
  int32_t filled = 0;
  while (filled < plan.numDraw) {
    const int32_t x = plan.low + generator.advance().scaleToInt(plan.rangeSize);
    if (plan.unique && contains(numbers, filled, x)) continue;
    numbers[filled++] = x;
  }
  if (plan.sorted) {
    std::qsort(numbers, static_cast<size_t>(plan.numDraw), sizeof *numbers,
               compareNumbers);
  }
}

}  // namespace numora

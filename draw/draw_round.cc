#include "draw/draw_round.h"

#include <algorithm>

namespace numora {
namespace {

// Offsets of the range a sorted round may span per number and still be read
// back by walking the range. The walk costs about half a nanosecond per 64
// offsets, sorting tens of nanoseconds per number; over the whole 16-bit
// range the two break even near 32 numbers, that is 2048 offsets a number;
// half of that keeps the walk clearly ahead wherever it is chosen.
constexpr int64_t kWalkOffsetsPerNumber = 1024;

// Whether a sorted round is read back by walking the range rather than
// sorted.
bool walksRange(const RoundPlan& plan) {
  return plan.rangeSize <= kWalkOffsetsPerNumber * plan.numDraw;
}

}  // namespace

RoundDrawer::RoundDrawer(const RoundPlan& plan)
    : plan_(plan),
      seen_(plan.unique || plan.sorted ? plan.rangeSize : 0),
      counts_(plan.sorted && !plan.unique && walksRange(plan)
                  ? static_cast<size_t>(plan.rangeSize)
                  : 0) {}

void RoundDrawer::draw(UniformGenerator& generator, int32_t* numbers) {
  if (plan_.unique) {
    drawUnique(generator, numbers);
  } else if (plan_.sorted && walksRange(plan_)) {
    drawCounted(generator, numbers);
  } else {
    for (int32_t i = 0; i < plan_.numDraw; ++i) {
      numbers[i] = drawNumber(generator, plan_);
    }
    // Equal numbers cannot be told apart, so any ascending sort yields the
    // very order of a comparison sort.
    if (plan_.sorted) std::sort(numbers, numbers + plan_.numDraw);
  }
}

void RoundDrawer::drawUnique(UniformGenerator& generator, int32_t* numbers) {
  int32_t filled = 0;
  while (filled < plan_.numDraw) {
    const int32_t offset = drawOffset(generator, plan_);
    if (seen_.insert(offset)) numbers[filled++] = plan_.low + offset;
  }
  if (plan_.sorted && walksRange(plan_)) {
    // The table holds the round in ascending order already.
    seen_.drain([&](int32_t offset) { *numbers++ = plan_.low + offset; });
    return;
  }
  for (int32_t i = 0; i < plan_.numDraw; ++i) {
    seen_.erase(numbers[i] - plan_.low);
  }
  if (plan_.sorted) std::sort(numbers, numbers + plan_.numDraw);
}

// A counting sort: the round is tallied per offset and written out by
// walking the offsets that came up.
void RoundDrawer::drawCounted(UniformGenerator& generator, int32_t* numbers) {
  for (int32_t i = 0; i < plan_.numDraw; ++i) {
    const int32_t offset = drawOffset(generator, plan_);
    ++counts_[static_cast<size_t>(offset)];
    seen_.add(offset);
  }
  seen_.drain([&](int32_t offset) {
    uint16_t& count = counts_[static_cast<size_t>(offset)];
    numbers = std::fill_n(numbers, count, plan_.low + offset);
    count = 0;
  });
}

}  // namespace numora

#include "draw/round_writer.h"

#include <cstddef>

#include "draw/texts.h"

namespace numora {
namespace {

// A round that is neither unique nor sorted has nothing to compare or
// reorder: it goes straight to the output and needs no draw buffer.
bool needsBuffer(const RoundPlan& round) { return round.unique || round.sorted; }

// A table of number lines pays once the run writes at least as many numbers
// as the range holds: each line is then formatted about once and copied
// from then on. A smaller run formats every number, so that its memory
// follows what it writes and not the range (the table of the whole 16-bit
// range takes 512 KiB).
bool paysForLines(const RunPlan& plan) {
  return int64_t{plan.rounds} * plan.round.numDraw >= plan.round.rangeSize;
}

}  // namespace

RoundWriter::RoundWriter(const RunPlan& plan)
    : plan_(plan),
      drawer_(plan.round),
      numbers_(needsBuffer(plan.round)
                   ? static_cast<size_t>(plan.round.numDraw)
                   : 0) {
  if (paysForLines(plan)) lines_.emplace(plan.round.low, plan.round.rangeSize);
}

void RoundWriter::write(int32_t index, UniformGenerator& generator,
                        OutputBuffer& out) {
  if (plan_.rounds > 1) {
    out.write(kRoundHeader);
    out.writeNumberLine(index + 1);
  }
  if (lines_) {
    writeNumbers(generator, out, [this](int32_t number, char* at) {
      return lines_->put(number, at);
    });
  } else {
    writeNumbers(generator, out, [](int32_t number, char* at) {
      return at + OutputBuffer::formatNumberLine(number, at);
    });
  }
  if (index + 1 < plan_.rounds) out.endLine();
}

template <typename PutLine>
void RoundWriter::writeNumbers(UniformGenerator& generator, OutputBuffer& out,
                               PutLine putLine) {
  const RoundPlan& round = plan_.round;
  const auto numDraw = static_cast<size_t>(round.numDraw);
  if (needsBuffer(round)) {
    if (numDraw > 0) drawer_.draw(generator, numbers_.data());
    const int32_t* next = numbers_.data();
    out.writeLines(numDraw, [&](char* at) { return putLine(*next++, at); });
  } else {
    // Each number is written as it is drawn, so that drawing one overlaps
    // with writing the one before.
    out.writeLines(numDraw, [&](char* at) {
      return putLine(drawNumber(generator, round), at);
    });
  }
}

}  // namespace numora

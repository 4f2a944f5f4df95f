#ifndef NUMORA_DRAW_ROUND_WRITER_H_
#define NUMORA_DRAW_ROUND_WRITER_H_

#include <cstdint>
#include <optional>
#include <vector>

#include "draw/draw_round.h"
#include "draw/number_lines.h"
#include "draw/run_plan.h"
#include "output/output_buffer.h"
#include "random/uniform_generator.h"

namespace numora {

// Draws and writes the rounds of one plan, one round per call, so that a
// caller can wait between rounds. Holds all the memory the rounds need,
// taken once when it is made: the draw buffer, which every round reuses,
// and the table of number lines when the run is long enough to pay for it.
class RoundWriter {
 public:
  // Throws std::bad_alloc when there is no room.
  explicit RoundWriter(const RunPlan& plan);

  // Writes round `index` (0 .. plan.rounds-1) drawn from generator: its
  // header when the run has several rounds, its numbers one per line, and,
  // unless it is the last, the blank line that ends it, flushed so that the
  // round shows before a pause.
  void write(int32_t index, UniformGenerator& generator, OutputBuffer& out);

 private:
  // putLine(number, at) stores the number's line at at, in
  // OutputBuffer::kNumberLineMax bytes at most, and returns its end.
  template <typename PutLine>
  void writeNumbers(UniformGenerator& generator, OutputBuffer& out,
                    PutLine putLine);

  RunPlan plan_;
  RoundDrawer drawer_;
  std::vector<int32_t> numbers_;     // the draw buffer, if the round needs one
  std::optional<NumberLines> lines_;  // formatted lines, in long runs only
};

}  // namespace numora

#endif  // NUMORA_DRAW_ROUND_WRITER_H_

#ifndef NUMORA_DRAW_DRAW_RUN_H_
#define NUMORA_DRAW_DRAW_RUN_H_

#include <cstdint>
#include <optional>

#include "draw/command_line.h"
#include "draw/diagnostics.h"
#include "draw/keyboard.h"
#include "draw/round_writer.h"
#include "draw/run_plan.h"
#include "output/byte_sink.h"
#include "output/output_buffer.h"
#include "random/uniform_generator.h"

namespace numora {

// One run of the program, made of three steps: the command line is parsed
// into settings, the settings are planned into a run, and the plan's rounds
// are drawn one by one. The caller drives the rounds, so that it can wait
// between them: the console for a key, a page for a button.
class DrawRun {
 public:
  // Parses and plans, then writes all that comes before the first round:
  // the texts and lines the command line asks for, the plan's warnings or
  // the line that refuses it, and the blank line that starts the draws.
  // A run without a seed takes one from the clocks. Throws std::bad_alloc
  // when there is no room for the run, after writing out what was written.
  DrawRun(int argc, const char* const* argv, ByteSink& out, ByteSink& err);

  // Rounds remain, and standard output still works: a failed write ends the
  // run, since nothing more could reach the reader.
  bool hasNextRound() const;
  // Draws and writes the next round; see RoundWriter::write.
  void writeNextRound();
  // The round just written asks for a key before the next one.
  bool pauseDue() const;

  // Help was shown: the run draws nothing and has no seed.
  bool helpShown() const { return helpShown_; }
  // Rounds will be drawn: neither help nor a refused plan stopped the run.
  bool drawsRounds() const { return writer_.has_value(); }
  // The planned run; none is planned when help was shown.
  int32_t seed() const { return planned_.plan.seed; }
  int32_t rounds() const { return planned_.plan.rounds; }
  int32_t numDraw() const { return planned_.plan.round.numDraw; }
  int32_t roundsWritten() const { return roundsWritten_; }

  // Writes the notice unless it was shown already, then closes standard
  // output and reports a failed write. Returns the exit status: 0 when the
  // run completed or help was shown and all output was written, 1 after a
  // failed write or a refused run. Call once, at the end.
  int finish();

  // Closes standard output with what it holds, when the run is given up
  // because memory ran out.
  void abandon() { out_.close(); }

 private:
  void start(int argc, const char* const* argv);

  ByteSink& err_;
  OutputBuffer out_;
  Diagnostics diagnostics_;
  bool noticeShown_ = false;
  bool helpShown_ = false;
  PlannedRun planned_;
  UniformGenerator generator_;
  std::optional<RoundWriter> writer_;  // absent when nothing is drawn
  int32_t roundsWritten_ = 0;
};

// What the console program talks to: its standard streams and the terminal,
// or strings and a scripted keyboard in tests.
struct Console {
  ByteSink& out;       // the draws, the help text and the notice
  ByteSink& err;       // warnings and errors, one line each
  Keyboard& keyboard;  // the pause between rounds
};

// The whole console program: a DrawRun with a wait for a key wherever a
// pause is due. Returns the exit status, 1 also when memory ran out. Closes
// console.out at the end; console.err stays open.
int runDraw(int argc, const char* const* argv, const Console& console);

}  // namespace numora

#endif  // NUMORA_DRAW_DRAW_RUN_H_

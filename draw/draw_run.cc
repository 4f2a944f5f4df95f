/*
 * Runs a whole draw. DrawRun's constructor parses the command line, replays what it asked to be
 * shown, plans the run and seeds the generator. runDraw then calls writeNextRound, waiting for a
 * key where pauseDue says so, until hasNextRound is false, and finish adds the notice if it was
 * not shown and closes the output. Running out of memory ends the run with the output so far
 * delivered and one line on standard error.
 */
#include "draw/draw_run.h"

#include <new>
#include <string_view>

#include "draw/texts.h"
#include "random/seeds.h"

namespace numora {
namespace {

// Replays what the command line asked to be shown, in its order.
void showCommandLine(const CommandLine& line, OutputBuffer& out,
                     Diagnostics& diagnostics) {
  for (const CommandLineText& text : line.shown) {
    switch (text.kind) {
      case CommandLineText::kHelp: writeHelp(out); break;
      case CommandLineText::kNotice: writeNotice(out); break;
      // The remaining kinds are the three unrecognized ones.
      default: diagnostics.line(unrecognizedText(text)); break;
    }
  }
}

}  // namespace

DrawRun::DrawRun(int argc, const char* const* argv, ByteSink& out,
                 ByteSink& err)
    : err_(err), out_(out), diagnostics_(out_, err) {
  // If start runs out of memory, run in runDraw stays empty and abandon is never called, so only
  // this close delivers what was written.
  try {
    start(argc, argv);
  } catch (const std::bad_alloc&) {
    out_.close();  // what was written still reaches the reader
    throw;
  }
}

void DrawRun::start(int argc, const char* const* argv) {
  const CommandLine line = parseCommandLine(argc, argv);
  showCommandLine(line, out_, diagnostics_);
  noticeShown_ = line.notice;
  helpShown_ = line.help;
  // Help means no round is drawn; finish still writes the notice if it has not been shown yet.
  if (line.help) return;

  const DrawSettings& settings = line.settings;
  planned_ = planRun(settings,
                     settings.seed ? *settings.seed : clockSeed(readClocks()));
  for (Warning warning : planned_.warnings) {
    diagnostics_.line(warningText(warning));
  }
  // A refused run is reported with its seed, draws nothing, and makes finish return 1.
  if (planned_.refused) {
    diagnostics_.line(stuckUniqueText(planned_.plan.seed));
    return;
  }
  writer_.emplace(planned_.plan);
  generator_.reseed(planned_.plan.seed);
  out_.endLine();
}

// A failed write to standard output also stops the rounds.
bool DrawRun::hasNextRound() const {
  return drawsRounds() && roundsWritten_ < planned_.plan.rounds &&
         out_.error() == 0;
}

void DrawRun::writeNextRound() {
  writer_->write(roundsWritten_, generator_, out_);
  ++roundsWritten_;
}

// Pauses come only between rounds: after the first and never after the last.
bool DrawRun::pauseDue() const {
  return planned_.plan.pause && roundsWritten_ > 0 &&
         roundsWritten_ < planned_.plan.rounds &&
         out_.error() == 0;
}

int DrawRun::finish() {
  if (!noticeShown_) writeNotice(out_);
  noticeShown_ = true;
  // When closeOutput fails, the run returns 1 even if it was not refused.
  if (!closeOutput(out_, "numora", err_)) return 1;
  return planned_.refused ? 1 : 0;
}

int runDraw(int argc, const char* const* argv, const Console& console) {
  std::optional<DrawRun> run;
  try {
    run.emplace(argc, argv, console.out, console.err);
    while (run->hasNextRound()) {
      run->writeNextRound();
      if (run->pauseDue()) console.keyboard.waitForKey();
    }
    return run->finish();
  } catch (const std::bad_alloc&) {
    // What was written so far still reaches the reader; then one line says
    // why the run ended. Nothing here allocates.
    if (run) run->abandon();
    (void)console.err.write(kOutOfMemoryLine.data(), kOutOfMemoryLine.size());
    return 1;
  }
}

}  // namespace numora

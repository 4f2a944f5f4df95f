// The page's run, in its worker: a DrawRun over sinks that hand each flush
// of output to the worker's script, driven a round at a time so that the
// script can report progress, stop for "Next round" and be cancelled. The
// functions below are what the script calls; the draws are the console's,
// byte for byte.
#include <emscripten.h>

#include <cstdint>
#include <new>
#include <optional>

#include "draw/byte_sink.h"
#include "draw/command_line.h"
#include "draw/draw_run.h"
#include "draw/texts.h"

namespace numora {
namespace {

// Hands data to the worker's Module.onOutput(stream, bytes); the bytes are a
// view of the module's memory, valid only during the call.
EM_JS(void, handToPage, (int stream, const char* data, size_t size), {
  Module.onOutput(stream, HEAPU8.subarray(data, data + size));
});

class PageSink : public ByteSink {
 public:
  explicit PageSink(int stream) : stream_(stream) {}
  int write(const char* data, size_t size) override {
    handToPage(stream_, data, size);
    return 0;
  }

 private:
  int stream_;  // 1 standard output, 2 standard error
};

PageSink pageOut(1);
PageSink pageErr(2);
std::optional<DrawRun> run;  // the page's current run, one at a time

// A run that ran out of memory: what was written is handed over, then the
// console's line, and the run ends with status 1. The web build as made
// today catches no exception (Debian's Emscripten has no libc++ for wasm
// exceptions, and its JavaScript ones slow every call), so a failed
// allocation aborts the worker instead, and the page ends the run with
// status 1 and the reason; the run needs well under a megabyte, so neither
// is to be expected.
int outOfMemory() {
  if (run) run->abandon();
  run.reset();
  (void)pageErr.write(kOutOfMemoryLine.data(), kOutOfMemoryLine.size());
  return 1;
}

}  // namespace
}  // namespace numora

using numora::run;

extern "C" {

// Starts a run of argv[1] .. argv[argc-1] (argv[0] is not looked at) and
// writes what comes before the first round. Returns -1 when it started, or
// the exit status of a run that ended already (out of memory).
EMSCRIPTEN_KEEPALIVE int numoraStart(int argc, const char* const* argv) {
  run.reset();
  try {
    run.emplace(argc, argv, numora::pageOut, numora::pageErr);
    return -1;
  } catch (const std::bad_alloc&) {
    return numora::outOfMemory();
  }
}

EMSCRIPTEN_KEEPALIVE int32_t numoraSeed() { return run->seed(); }
EMSCRIPTEN_KEEPALIVE int32_t numoraRounds() { return run->rounds(); }
EMSCRIPTEN_KEEPALIVE int32_t numoraRoundsWritten() {
  return run->roundsWritten();
}

// Writes rounds until `limit` are written, none is left, or a pause is due.
// Returns 1 while rounds remain, 0 when the run can be finished, or -1 when
// memory ran out (the run is over; numoraFinish returns its status).
EMSCRIPTEN_KEEPALIVE int numoraWriteRounds(int32_t limit) {
  try {
    for (int32_t i = 0; i < limit && run->hasNextRound(); ++i) {
      run->writeNextRound();
      if (run->pauseDue()) break;
    }
    return run->hasNextRound() ? 1 : 0;
  } catch (const std::bad_alloc&) {
    numora::outOfMemory();
    return -1;
  }
}

// The round just written waits for "Next round".
EMSCRIPTEN_KEEPALIVE int numoraPauseDue() { return run->pauseDue() ? 1 : 0; }

// Ends the run (the notice, the check of the output) and returns its exit
// status; 1 after a run that ran out of memory.
EMSCRIPTEN_KEEPALIVE int numoraFinish() {
  if (!run) return 1;
  const int status = run->finish();
  run.reset();
  return status;
}

// What the command line sets, for the page's form, read by the console's
// parser: rounds, numDraw, low, high, whether a seed is given, the seed,
// then the sorted, pause, unique and help flags, into fields[0 .. 9].
EMSCRIPTEN_KEEPALIVE void numoraSettings(int argc, const char* const* argv,
                                         int32_t* fields) {
  const numora::CommandLine line = numora::parseCommandLine(argc, argv);
  const numora::DrawSettings& s = line.settings;
  const int32_t values[] = {s.rounds, s.numDraw, s.low, s.high,
                            s.seed.has_value(), s.seed.value_or(0),
                            s.sorted, s.pause, s.unique, line.help};
  for (const int32_t value : values) *fields++ = value;
}

}  // extern "C"

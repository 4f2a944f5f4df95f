// The page's run, in its worker: a DrawRun over sinks that hand each flush
// of output to the worker's script, driven a round at a time so that the
// script can report progress, stop for "Next round" and be cancelled. The
// functions below are what the script calls; the draws are the console's,
// byte for byte. What crosses to the script as a record is JSON with named
// fields, so that neither side depends on the other's order of values.
//
// Nothing here catches an exception: Emscripten compiles catch blocks away
// unless told to pay for them on every call. A failed allocation (the run
// needs well under a megabyte) aborts the worker instead, and the page's
// onerror ends the run with status 1 and the reason.
#include <emscripten.h>

#include <cstdint>
#include <optional>
#include <string>

#include "draw/command_line.h"
#include "draw/draw_run.h"
#include "output/byte_sink.h"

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
std::string record;          // the last JSON record handed to the script

// Appends "name":value, with the comma that separates fields.
void field(const char* name, const std::string& value) {
  if (record.size() > 1) record += ',';
  record += '"';
  record += name;
  record += "\":";
  record += value;
}
void field(const char* name, int32_t value) {
  field(name, std::to_string(value));
}
void field(const char* name, bool value) {
  field(name, std::string(value ? "true" : "false"));
}

const char* closeRecord() {
  record += '}';
  return record.c_str();
}

}  // namespace
}  // namespace numora

using numora::field;
using numora::record;
using numora::run;

extern "C" {

// Starts a run of argv[1] .. argv[argc-1] (argv[0] is not looked at) and
// writes what comes before the first round.
EMSCRIPTEN_KEEPALIVE void numoraStart(int argc, const char* const* argv) {
  run.reset();
  run.emplace(argc, argv, numora::pageOut, numora::pageErr);
}

// The run just started, as the page shows it: {"help", "drawsRounds",
// "seed", "rounds", "numDraw"}, the last three null after help.
EMSCRIPTEN_KEEPALIVE const char* numoraStarted() {
  record = "{";
  const bool help = run->helpShown();
  field("help", help);
  field("drawsRounds", run->drawsRounds());
  if (help) {
    field("seed", std::string("null"));
    field("rounds", std::string("null"));
    field("numDraw", std::string("null"));
  } else {
    field("seed", run->seed());
    field("rounds", run->rounds());
    field("numDraw", run->numDraw());
  }
  return numora::closeRecord();
}

EMSCRIPTEN_KEEPALIVE int32_t numoraRoundsWritten() {
  return run->roundsWritten();
}

// Writes rounds until `limit` are written, none is left, or a pause is due.
// Returns 1 while rounds remain, 0 when the run can be finished.
EMSCRIPTEN_KEEPALIVE int numoraWriteRounds(int32_t limit) {
  for (int32_t i = 0; i < limit && run->hasNextRound(); ++i) {
    run->writeNextRound();
    if (run->pauseDue()) break;
  }
  return run->hasNextRound() ? 1 : 0;
}

// The round just written waits for "Next round".
EMSCRIPTEN_KEEPALIVE int numoraPauseDue() { return run->pauseDue() ? 1 : 0; }

// Ends the run (the notice, the check of the output) and returns its exit
// status.
EMSCRIPTEN_KEEPALIVE int numoraFinish() {
  const int status = run->finish();
  run.reset();
  return status;
}

// What the command line sets, for the page's form, read by the console's
// parser: {"rounds", "numDraw", "low", "high", "seed" (null when none is
// given), "sorted", "pause", "unique", "help"}.
EMSCRIPTEN_KEEPALIVE const char* numoraReadCommandLine(
    int argc, const char* const* argv) {
  const numora::CommandLine line = numora::parseCommandLine(argc, argv);
  const numora::DrawSettings& s = line.settings;
  record = "{";
  field("rounds", int32_t{s.rounds});
  field("numDraw", int32_t{s.numDraw});
  field("low", int32_t{s.low});
  field("high", int32_t{s.high});
  field("seed", s.seed ? std::to_string(*s.seed) : std::string("null"));
  field("sorted", s.sorted);
  field("pause", s.pause);
  field("unique", s.unique);
  field("help", line.help);
  return numora::closeRecord();
}

}  // extern "C"

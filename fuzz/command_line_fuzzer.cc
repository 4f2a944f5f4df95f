// Fuzzes the command line and the whole run in process: the input is split
// into arguments, the run's output is captured and checked against the
// rules every run must keep.

#include <cstddef>
#include <cstdint>
#include <string>

#include "draw/command_line.h"
#include "draw/draw_run.h"
#include "draw/draw_settings.h"
#include "draw/texts.h"
#include "fuzz/argument_list.h"
#include "fuzz/capture.h"
#include "fuzz/run_invariants.h"

namespace {

// Generator steps, comparisons and output lines allowed per input: about a
// millisecond, and still enough output to fill the 64 KiB output buffer
// more than once. Command lines that ask for more are left out, not cut
// short, so that the program itself has no limit that exists only for
// fuzzing.
constexpr uint64_t kWorkLimit = 1 << 14;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace numora;
  const ArgumentList args(data, size);

  // The command line alone, to learn what the run will be asked to do,
  // and the lines it must report first.
  const CommandLine line = parseCommandLine(args.argc(), args.argv());
  std::string commandLineErr;
  for (const CommandLineText& text : line.shown) {
    if (text.kind != CommandLineText::kHelp &&
        text.kind != CommandLineText::kNotice) {
      commandLineErr += unrecognizedText(text) + '\n';
    }
  }
  const bool help = line.help;
  const DrawSettings& settings = line.settings;
  const ExpectedRun expected = expectRun(settings, help);
  if (!help && expected.work(kWorkLimit) >= kWorkLimit) {
    return -1;  // too costly: not worth keeping in the corpus either
  }

  StringSink out;
  StringSink err;
  CountingKeyboard keyboard;
  const int status = runDraw(args.argc(), args.argv(), {out, err, keyboard});
  checkRun(expected, {status, out.text, err.text, commandLineErr,
                      keyboard.waits});
  return 0;
}

#ifndef NUMORA_FUZZ_RUN_INVARIANTS_H_
#define NUMORA_FUZZ_RUN_INVARIANTS_H_

#include <cstdint>
#include <optional>
#include <string_view>

#include "draw/draw_settings.h"

namespace numora {

// What a run must look like, worked out here from the settings that the
// command line produced, independently of how the run repairs them.
struct ExpectedRun {
  bool help = false;    // help was written: nothing is drawn
  int32_t rounds = 0;   // absolute value
  int32_t numDraw = 0;  // absolute value, at most the range size when unique
  int32_t low = 0;      // the smaller limit
  int32_t high = 0;     // the larger limit
  bool unique = false;
  bool sorted = false;
  bool pause = false;
  std::optional<int32_t> seed;

  // Unique numbers asked for with a seed that draws only the low limit.
  bool stuck() const;
  // A rough count of the generator steps, number comparisons and output
  // lines the run will cost, saturated at limit.
  uint64_t work(uint64_t limit) const;
};

ExpectedRun expectRun(const DrawSettings& settings, bool help);

// The outcome of one run, as captured.
struct RunOutcome {
  int status;
  std::string_view out;          // standard output
  std::string_view err;          // standard error
  std::string_view commandLine;  // what the command line alone wrote to err
  long pauses;                   // calls of the keyboard
};

// Aborts with a description when the outcome breaks a rule of the program:
// a number outside the limits, a repeat within a unique round, a sorted
// round out of order, a missing or extra line, a wrong status or pause
// count.
void checkRun(const ExpectedRun& expected, const RunOutcome& outcome);

}  // namespace numora

#endif  // NUMORA_FUZZ_RUN_INVARIANTS_H_

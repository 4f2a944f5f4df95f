// The developer tools end as the program does when something is wrong: a
// bad argument gets the usage line before any work, lost output gets one
// line and a failure status, and a reader that goes away stops them.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/built_program.h"
#include "tests/run_program.h"

namespace numora {
namespace {

using Args = std::vector<std::string>;

struct Tool {
  const char* name;
  const char* path;
};

const Tool kDeviates = {"numora-deviates", NUMORA_DEVIATES_PATH};
const Tool kBias = {"numora-bias", NUMORA_BIAS_PATH};
const Tool kFrequencies = {"numora-frequencies", NUMORA_FREQUENCIES_PATH};
const Tool kPeriod = {"numora-period", NUMORA_PERIOD_PATH};

struct ToolCase {
  Tool tool;
  Args args;
};

std::string describe(const ToolCase& c) {
  std::string line = c.tool.name;
  for (const std::string& a : c.args) line += " [" + a + "]";
  return line;
}

// Each would run for seconds to hours, or ask for gigabytes, if it got past
// the command line; the run's time limit catches one that does.
TEST(ToolArguments, OutOfRangeGetsTheUsageLineBeforeAnyWork) {
  const ToolCase cases[] = {
      {kBias, {}},
      {kBias, {"--brute-force"}},
      {kBias, {"0"}},
      {kBias, {"65537"}},
      {kBias, {"-1"}},
      {kBias, {"34", "1", "2"}},
      {kBias, {"+34"}},
      {kBias, {"2", "-32769"}},
      {kBias, {"2", "32767"}},  // the last number would be 32768
      {kBias, {"65536", "-32767"}},
      {kBias, {"--brute-force", "2", "9223372036854775807"}},
      {kBias, {"--brute-force", "2", "-9223372036854775808"}},
      {kFrequencies, {}},
      {kFrequencies, {"--counts"}},
      {kFrequencies, {"--counts", "f", "6", "49", "unique", "10"}},
      {kFrequencies, {"2000000000", "100", "repeats", "1", "1"}},
      {kFrequencies, {"100000", "32767", "repeats", "1", "1"}},
      {kFrequencies, {"32767", "32767", "repeats", "1", "1"}},
      {kFrequencies, {"4097", "1024", "repeats", "1", "1"}},  // 2^22 + 1024
      {kFrequencies, {"0", "49", "repeats", "1", "1"}},
      {kFrequencies, {"6", "1", "repeats", "1", "1"}},
      {kFrequencies, {"6", "32768", "repeats", "1", "1"}},
      {kFrequencies, {"49", "49", "unique", "1", "1"}},
      {kFrequencies, {"6", "49", "sorted", "1", "1"}},
      {kFrequencies, {"6", "49", "unique", "0", "1"}},
      {kFrequencies, {"2", "49", "unique", "4503599627370497", "1"}},
      {kFrequencies, {"6", "49", "unique", "18446744073709551616", "1"}},
      {kFrequencies, {"6", "49", "unique", "100000000", "0"}},
      {kFrequencies, {"6", "49", "unique", "100000000", "2147483647"}},
      {kFrequencies, {"6", "49", "unique", "100000000", "-2147483647"}},
      {kFrequencies, {"6", "49", "unique", "100000000", "2147483648"}},
      {kPeriod, {}},
      {kPeriod, {"1"}},
      {kPeriod, {"1", "1", "1"}},
      {kPeriod, {"1", "0"}},
      {kPeriod, {"1", "1001"}},
      {kPeriod, {"1", "-1"}},
      {kPeriod, {"0", "1"}},
      {kPeriod, {"2147483647", "1"}},
      {kPeriod, {"1x", "1"}},
      {kDeviates, {"shuffled", "1", "18446744073709551616"}},
      {kDeviates, {"--raw", "shuffled", "1", "-1"}},
  };
  for (const ToolCase& c : cases) {
    const ProgramResult run = runBuilt(c.tool.path, c.args);
    EXPECT_TRUE(run.exited(2)) << describe(c) << ": status " << run.waitStatus;
    EXPECT_TRUE(run.out.empty())
        << describe(c) << ": " << run.out.size() << " bytes written";
    EXPECT_EQ(run.err.rfind(std::string("usage: ") + c.tool.name + ' ', 0), 0u)
        << describe(c) << ": " << run.err;
  }
}

TEST(ToolArguments, TheLimitsThemselvesAreAccepted) {
  const ToolCase cases[] = {
      {kBias, {"65536", "-32768"}},
      {kBias, {"1", "32767"}},
      {kFrequencies, {"256", "16384", "repeats", "1", "1"}},  // 2^22 cells
      {kFrequencies, {"1", "32767", "repeats", "1", "-2147483648"}},
  };
  for (const ToolCase& c : cases) {
    const ProgramResult run = runBuilt(c.tool.path, c.args);
    EXPECT_TRUE(run.exited(0)) << describe(c) << ": status " << run.waitStatus;
    EXPECT_FALSE(run.out.empty()) << describe(c);
    EXPECT_EQ(run.err, "") << describe(c);
  }
}

#ifndef _WIN32

// Output that cannot be written ends the tool with one line, even an
// endless run, and even when the error shows only as the output is closed.
TEST(ToolOutput, AWriteErrorStopsTheToolWithItsMessage) {
  struct Case {
    ToolCase run;
    const char* stdoutFile;
    const char* err;
  };
  const Case cases[] = {
      {{kDeviates, {"shuffled", "1", "3"}}, "/dev/full",
       "numora-deviates: write error: No space left on device\n"},
      {{kDeviates, {"shuffled", "1", "1000000000"}}, "/dev/full",
       "numora-deviates: write error: No space left on device\n"},
      {{kDeviates, {"--raw", "minimal", "1"}}, "/dev/full",
       "numora-deviates: write error: No space left on device\n"},
      {{kBias, {"34"}}, "/dev/full",
       "numora-bias: write error: No space left on device\n"},
      {{kFrequencies, {"6", "49", "unique", "10", "1"}}, "/dev/full",
       "numora-frequencies: write error: No space left on device\n"},
      {{kFrequencies, {"--counts", "/dev/full", "6", "49", "unique", "10",
                       "1"}},
       "/dev/null",
       "numora-frequencies: cannot write /dev/full: No space left on device\n"},
      {{kFrequencies, {"--counts", "/nonexistent/counts", "6", "49", "unique",
                       "100000000", "1"}},
       "/dev/null",
       "numora-frequencies: cannot write /nonexistent/counts: No such file or "
       "directory\n"},
  };
  for (const Case& c : cases) {
    const ProgramResult run =
        runBuilt(c.run.tool.path, c.run.args, c.stdoutFile);
    EXPECT_TRUE(run.exited(1))
        << describe(c.run) << ": status " << run.waitStatus;
    EXPECT_EQ(run.err, c.err) << describe(c.run);
  }
}

// A reader that goes away ends the tool quietly, killed by SIGPIPE as any
// filter is, or with status 1 where SIGPIPE is ignored. Every case writes
// far more than a pipe holds. The time limit ends a tool that runs on.
TEST(ToolOutput, AReaderThatGoesAwayStopsTheToolQuietly) {
  struct Case {
    ToolCase run;
    bool ignoreSigpipe;
    const char* status;  // as the shell reports it
  };
  const Case cases[] = {
      {{kDeviates, {"shuffled", "1", "1000000000"}}, true, "1"},
      {{kDeviates, {"shuffled", "1", "1000000000"}}, false, "141"},
      {{kDeviates, {"--raw", "combined", "1"}}, true, "1"},
      {{kDeviates, {"--raw", "combined", "1"}}, false, "141"},
      {{kFrequencies, {"4096", "1024", "repeats", "1", "1"}}, true, "1"},
  };
  for (const Case& c : cases) {
    std::string line = c.ignoreSigpipe ? "trap '' PIPE; " : "";
    line += "{ timeout 60 " + shellWords(c.run.tool.path);
    for (const std::string& a : c.run.args) line += " '" + a + "'";
    line += "; echo \"status $?\" >&2; } | head -c 1 > /dev/null";
    const ProgramResult run = runProgram("/bin/sh", {"-c", line});
    EXPECT_EQ(run.err, std::string("status ") + c.status + "\n")
        << describe(c.run) << (c.ignoreSigpipe ? ", SIGPIPE ignored" : "");
    EXPECT_TRUE(run.exited(0)) << describe(c.run);
  }
}

#endif  // _WIN32

}  // namespace
}  // namespace numora

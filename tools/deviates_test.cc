#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/built_program.h"
#include "tests/run_program.h"

namespace numora {
namespace {

struct ToolRun {
  std::string output;  // standard output, then standard error
  int status;          // -1 unless it exited
};

ToolRun runDeviates(const std::vector<std::string>& args) {
  const ProgramResult r = runBuilt(NUMORA_DEVIATES_PATH, args);
  for (int status : {0, 1, 2}) {
    if (r.exited(status)) return {r.out + r.err, status};
  }
  return {r.out + r.err, -1};
}

TEST(Deviates, PrintsEachDeviateWithTheStateAfterIt) {
  const ToolRun run = runDeviates({"combined", "1", "3"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output,
            "0.28777215837530484 692944687\n"
            "0.7466418866368757 1328423725\n"
            "0.75632519986836333 1033780774\n");
}

TEST(Deviates, TakesTheWholeSignedRangeOfSeeds) {
  // -2^31 is congruent to -1, so it gives the sequence of seed 1.
  EXPECT_EQ(runDeviates({"shuffled", "-2147483648", "2"}).output,
            runDeviates({"shuffled", "1", "2"}).output);
  const ToolRun top = runDeviates({"minimal", "2147483647", "2"});
  EXPECT_EQ(top.status, 0);
  EXPECT_EQ(top.output, "0 0\n0 0\n");
  const ToolRun none = runDeviates({"minimal", "5", "0"});
  EXPECT_EQ(none.status, 0);
  EXPECT_EQ(none.output, "");
}

TEST(Deviates, RejectsBadArgumentsWithOneUsageLine) {
  const std::vector<std::string> cases[] = {
      {},
      {"combined", "1"},
      {"combined", "1", "3", "4"},
      {"fast", "1", "3"},
      {"Combined", "1", "3"},
      {"combined", "2147483648", "3"},
      {"combined", "-2147483649", "3"},
      {"combined", "1x", "3"},
      {"combined", "", "3"},
      {"combined", " 1", "3"},
      {"combined", "0x10", "3"},
      {"combined", "1", "-1"},
      {"combined", "1", "3.0"},
      {"combined", "1", ""},
  };
  for (const std::vector<std::string>& args : cases) {
    const ToolRun run = runDeviates(args);
    std::string line;
    for (const std::string& a : args) line += '[' + a + "] ";
    EXPECT_EQ(run.status, 2) << line;
    EXPECT_EQ(run.output,
              "usage: numora-deviates shuffled|minimal|combined SEED COUNT\n")
        << line;
  }
}

}  // namespace
}  // namespace numora

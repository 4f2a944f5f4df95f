#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/built_program.h"
#include "tests/run_program.h"

namespace numora {
namespace {

using Args = std::vector<std::string>;

ProgramResult runDeviates(const Args& args) {
  return runBuilt(NUMORA_DEVIATES_PATH, args);
}

TEST(Deviates, PrintsEachDeviateWithTheStateAfterIt) {
  const ProgramResult run = runDeviates({"combined", "1", "3"});
  EXPECT_TRUE(run.exited(0)) << run.waitStatus;
  EXPECT_EQ(readAsText(run.out),
            "0.28777215837530484 692944687\n"
            "0.7466418866368757 1328423725\n"
            "0.75632519986836333 1033780774\n");
  EXPECT_EQ(run.err, "");
}

TEST(Deviates, TakesTheWholeSignedRangeOfSeeds) {
  // -2^31 is congruent to -1, so it gives the sequence of seed 1.
  EXPECT_EQ(runDeviates({"shuffled", "-2147483648", "2"}).out,
            runDeviates({"shuffled", "1", "2"}).out);
  const ProgramResult top = runDeviates({"minimal", "2147483647", "2"});
  EXPECT_TRUE(top.exited(0)) << top.waitStatus;
  EXPECT_EQ(readAsText(top.out), "0 0\n0 0\n");
  const ProgramResult none = runDeviates({"minimal", "5", "0"});
  EXPECT_TRUE(none.exited(0)) << none.waitStatus;
  EXPECT_EQ(none.out, "");
}

TEST(Deviates, RejectsBadArgumentsWithOneUsageLine) {
  const Args cases[] = {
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
  for (const Args& args : cases) {
    std::string line;
    for (const std::string& a : args) line += '[' + a + "] ";
    const ProgramResult run = runDeviates(args);
    EXPECT_TRUE(run.exited(2)) << line << "status " << run.waitStatus;
    EXPECT_EQ(run.out, "") << line;
    EXPECT_EQ(readAsText(run.err),
              "usage: numora-deviates shuffled|minimal|combined SEED COUNT\n")
        << line;
  }
}

}  // namespace
}  // namespace numora

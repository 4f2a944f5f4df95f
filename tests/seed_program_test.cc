// numora-seed as a user starts it: every golden case as one argument, the
// words of a value as separate arguments, and the ways it refuses.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/built_program.h"
#include "tests/published_seeds.h"
#include "tests/run_program.h"

namespace numora {
namespace {

const std::string kSeedProgram = NUMORA_SEED_PATH;
const char kOnlyWhiteSpace[] =
    "numora-seed: the value is only white space, which no one publishes\n";

// On Windows each argument reaches the program as UTF-16 and is turned back
// into UTF-8, so the texts beyond ASCII check that the two agree. A refused
// value gets one line that says why (the lines themselves are pinned by
// the unit tests).
TEST(SeedProgram, GoldenCases) {
  for (const PublishedSeedCase& c :
       readPublishedSeeds(NUMORA_PUBLISHED_SEEDS_PATH)) {
    if (c.kind != "seed") continue;
#ifdef _WIN32
    if (c.rawBytes) continue;  // a Windows program's arguments are UTF-16
#endif
    SCOPED_TRACE("published_seeds.txt:" + std::to_string(c.line));
    const ProgramResult run = runBuilt(kSeedProgram, {c.text});
    if (c.expected == "refused") {
      const std::string err = readAsText(run.err);
      EXPECT_TRUE(run.exited(2)) << run.waitStatus;
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(err.rfind("numora-seed: the value ", 0), 0u) << err;
      EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
    } else {
      EXPECT_TRUE(run.exited(0)) << run.waitStatus << ' ' << run.err;
      EXPECT_EQ(readAsText(run.out), c.expected + "\n");
      EXPECT_EQ(run.err, "");
    }
  }
}

TEST(SeedProgram, AValueInSeveralWordsIsTheValueInOne) {
  const ProgramResult run = runBuilt(
      kSeedProgram, {"Lotto", "6", "aus", "49:", "3", "7", "19", "23", "31",
                     "44", "\xe2\x80\x94", "Superzahl", "5"});
  EXPECT_TRUE(run.exited(0)) << run.waitStatus;
  EXPECT_EQ(readAsText(run.out), "3667937\n");
}

TEST(SeedProgram, NoTextGetsTheUsageAndStatus2) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{}, std::vector<std::string>{" ", "\t"}}) {
    const ProgramResult run = runBuilt(kSeedProgram, args);
    EXPECT_TRUE(run.exited(2)) << run.waitStatus;
    EXPECT_EQ(run.out, "");
    if (args.empty()) {
      EXPECT_EQ(readAsText(run.err).rfind("usage: numora-seed TEXT...\n", 0),
                0u)
          << run.err;
    } else {
      EXPECT_EQ(readAsText(run.err), kOnlyWhiteSpace);
    }
  }
}

#ifndef _WIN32
TEST(SeedProgram, AWriteErrorIsReportedWithStatus1) {
  const ProgramResult run = runBuilt(kSeedProgram, {"a"}, "/dev/full");
  EXPECT_TRUE(run.exited(1)) << run.waitStatus;
  EXPECT_EQ(run.err, "numora-seed: write error: No space left on device\n");
}
#endif

}  // namespace
}  // namespace numora

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

namespace {

struct ToolRun {
  std::string output;  // standard output and standard error together
  int status;
};

// Runs the tool through the shell; args is pasted in as written.
ToolRun runDeviates(const std::string& args) {
  const std::string command =
      std::string("'") + NUMORA_DEVIATES_PATH + "' " + args + " 2>&1";
  ToolRun run{"", -1};
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  size_t got;
  while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) {
    run.output.append(buffer, got);
  }
  const int wait = pclose(pipe);
  run.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
  return run;
}

TEST(Deviates, PrintsEachDeviateWithTheStateAfterIt) {
  const ToolRun run = runDeviates("combined 1 3");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output,
            "0.28777215837530484 692944687\n"
            "0.7466418866368757 1328423725\n"
            "0.75632519986836333 1033780774\n");
}

TEST(Deviates, TakesTheWholeSignedRangeOfSeeds) {
  // -2^31 is congruent to -1, so it gives the sequence of seed 1.
  EXPECT_EQ(runDeviates("shuffled -2147483648 2").output,
            runDeviates("shuffled 1 2").output);
  const ToolRun top = runDeviates("minimal 2147483647 2");
  EXPECT_EQ(top.status, 0);
  EXPECT_EQ(top.output, "0 0\n0 0\n");
  const ToolRun none = runDeviates("minimal 5 0");
  EXPECT_EQ(none.status, 0);
  EXPECT_EQ(none.output, "");
}

TEST(Deviates, RejectsBadArgumentsWithOneUsageLine) {
  const char* const cases[] = {
      "",
      "combined 1",
      "combined 1 3 4",
      "fast 1 3",
      "Combined 1 3",
      "combined 2147483648 3",
      "combined -2147483649 3",
      "combined 1x 3",
      "combined '' 3",
      "combined ' 1' 3",
      "combined 0x10 3",
      "combined 1 -1",
      "combined 1 3.0",
      "combined 1 ''",
  };
  for (const char* args : cases) {
    const ToolRun run = runDeviates(args);
    EXPECT_EQ(run.status, 2) << args;
    EXPECT_EQ(run.output,
              "usage: numora-deviates shuffled|minimal|combined SEED COUNT\n")
        << args;
  }
}

}  // namespace

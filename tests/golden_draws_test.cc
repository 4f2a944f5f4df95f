// The golden draws from the programs, started as a user starts them: every
// build, on every machine, must give them byte for byte. Both executables
// run the numora cases that their way in and out adds to the draw run's own
// test (below), the deviates tool all of its cases.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

#include <gtest/gtest.h>

#include "tests/built_program.h"
#include "tests/golden_draws.h"
#include "tests/run_program.h"

namespace numora {
namespace {

// Generous, for the largest cases under an emulator; only a hang reaches it.
constexpr int kCaseTimeoutMs = 120000;

std::vector<GoldenCase> casesOf(const std::string& program) {
  std::string error;
  const std::vector<GoldenCase> all =
      readGoldenDraws(NUMORA_GOLDEN_DRAWS_PATH, NUMORA_VERSION, &error);
  EXPECT_EQ(error, "");
  std::vector<GoldenCase> chosen;
  for (const GoldenCase& c : all) {
    if (c.program == program) chosen.push_back(c);
  }
  EXPECT_FALSE(chosen.empty()) << "no cases of " << program;
  return chosen;
}

// Runs one case. On Windows standard output goes to a file: wine's pipes
// take minutes for the tens of megabytes of the largest cases. The file is
// this process's own, since the tests run side by side.
ProgramResult runCase(const std::string& path, const GoldenCase& c) {
#ifdef _WIN32
  const std::string file = "golden-case-output-" +
                           std::to_string(GetCurrentProcessId()) + ".txt";
  ProgramResult r = runBuilt(path, c.args, file.c_str(), kCaseTimeoutMs);
  {
    // Read whole: the tests are compiled without optimisation, and a
    // character at a time takes seconds for the largest outputs.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    r.out = std::move(text).str();
  }
  std::remove(file.c_str());
  return r;
#else
  return runBuilt(path, c.args, nullptr, kCaseTimeoutMs);
#endif
}

void expectGolden(const std::string& path, const GoldenCase& c) {
  const ProgramResult r = runCase(path, c);
  // Read as text: on Windows every line ends in CR LF.
  EXPECT_TRUE(givesGolden(c, readAsText(r.out), readAsText(r.err),
                          r.exited(c.status),
                          r.timedOut ? std::string("timed out")
                                     : "wait status " +
                                           std::to_string(r.waitStatus)));
}

#ifdef NUMORA_WEB_PATH
// The web build runs no tests in process: numora.js is held to every case.
std::vector<GoldenCase> endToEndCases() { return casesOf("numora"); }
#else
// The unit tests hold the draw run to every case in process
// (DrawRun.WritesTheGoldenDraws), with the code the executables are made
// of. What an executable adds is its way in and out, which these cases
// cover: the arguments as the system passes them (an empty one, negative
// numbers), both streams, a refusal's status and megabytes of output.
const char* const kEndToEndCommands[] = {
    "numora -s1",
    "numora /c -R5 /S '' word /h",
    "numora -s1 -r-1 -n-7",
    "numora -s0 -n2 /u",
    "numora -s-2147483648 -r20 -n32767 -l-32768 -h32767 /u /s",
};

std::vector<GoldenCase> endToEndCases() {
  const std::vector<GoldenCase> all = casesOf("numora");
  std::vector<GoldenCase> chosen;
  for (const std::string command : kEndToEndCommands) {
    const auto c = std::find_if(all.begin(), all.end(),
                                [&](const GoldenCase& golden) {
                                  return golden.command() == command;
                                });
    if (c == all.end()) {
      ADD_FAILURE() << "the golden file has no case " << command;
    } else {
      chosen.push_back(*c);
    }
  }
  return chosen;
}
#endif

class GoldenDraws : public testing::TestWithParam<std::string> {};

INSTANTIATE_TEST_SUITE_P(BothExecutables, GoldenDraws,
                         testing::ValuesIn(kExecutables),
                         executableName);

TEST_P(GoldenDraws, AreWhatTheProgramWrites) {
  for (const GoldenCase& c : endToEndCases()) expectGolden(GetParam(), c);
}

// A test for each algorithm, so that the tool's long cases run side by side.
class GoldenDeviates : public testing::TestWithParam<const char*> {};

INSTANTIATE_TEST_SUITE_P(EachAlgorithm, GoldenDeviates,
                         testing::Values("shuffled", "minimal", "combined"),
                         [](const auto& info) { return info.param; });

TEST_P(GoldenDeviates, AreWhatTheToolWrites) {
  int cases = 0;
  for (const GoldenCase& c : casesOf("numora-deviates")) {
    if (c.args.empty() || c.args[0] != GetParam()) continue;
    expectGolden(NUMORA_DEVIATES_PATH, c);
    ++cases;
  }
  EXPECT_GT(cases, 0) << "no cases of " << GetParam();
}

}  // namespace
}  // namespace numora

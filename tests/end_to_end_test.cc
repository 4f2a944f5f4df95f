// Both executables, started as a user starts them, on every platform.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/expected_texts.h"
#include "tests/run_program.h"

namespace numora {
namespace {

class EndToEnd : public testing::TestWithParam<std::string> {};

INSTANTIATE_TEST_SUITE_P(BothExecutables, EndToEnd,
                         testing::ValuesIn(kExecutables),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return info.index == 0 ? std::string("shared")
                                                  : std::string("static");
                         });

struct Case {
  std::vector<std::string> args;
  std::string out;
  std::string err;
  int status;
};

const std::string kHelp = NUMORA_EXPECTED_HELP;
const std::string kNotice = NUMORA_EXPECTED_NOTICE;
const std::string kSeed1 = NUMORA_EXPECTED_SEED1_DRAW;

const std::vector<Case> kCases = {
    {{"-s1"}, kSeed1 + kNotice, "", 0},
    {{"-s12345", "-r3", "-n6", "-h49", "/u", "/s"},
     NUMORA_EXPECTED_THREE_ROUNDS + kNotice, "", 0},
    // When the help text and the notice come, whatever else is asked.
    {{"/c", "-s1"}, kNotice + kSeed1, "", 0},
    {{"/h"}, kHelp + kNotice, "", 0},
    {{"/?", "-s1"}, kHelp + kNotice, "", 0},
    {{"/c", "/h"}, kNotice + kHelp, "", 0},
    {{"/h", "/c"}, kHelp + kNotice, "", 0},
    {{"/h", "/h"}, kHelp + kNotice, "", 0},
    {{"/c", "/c", "-s1"}, kNotice + kSeed1, "", 0},
    {{"/h", "-r-5", "-l9", "-h1"}, kHelp + kNotice, "", 0},
    // Each kind of unrecognized argument, reported between the texts.
    {{"/c", "-R5", "/S", "", "word", "/h"},
     kNotice + kHelp,
     "Unrecognized option -R5 ignored\n"
     "Unrecognized switch /S ignored\n"
     "Unrecognized argument  ignored\n"
     "Unrecognized argument word ignored\n",
     0},
    // Each repair.
    {{"-s1", "-r-1", "-n-7"}, kSeed1 + kNotice,
     "Number of rounds to draw was negative. Changed to absolute value.\n"
     "Number of draws was negative. Changed to absolute value.\n",
     0},
    {{"-s5", "-l1", "-h0", "-n10"}, "\n0\n0\n1\n0\n1\n0\n0\n1\n0\n1\n" + kNotice,
     "Low limit higher than high limit. Values swapped.\n", 0},
    {{"-s5", "-n3", "-l4", "-h5", "/u", "/s"}, "\n4\n5\n" + kNotice,
     "Number of unique draws was larger than the range. Changed to range "
     "size.\n",
     0},
    {{"-s0", "-n2", "/u"}, kNotice,
     "numora: seed 0 draws only one number; unique numbers are impossible\n", 1},
};

TEST_P(EndToEnd, WritesExactStreamsAndStatus) {
  for (const Case& c : kCases) {
    std::string line;
    for (const std::string& a : c.args) line += '[' + a + "] ";
    const ProgramResult r = runProgram(GetParam(), c.args);
    EXPECT_EQ(readAsText(r.out), c.out) << line;
    EXPECT_EQ(readAsText(r.err), c.err) << line;
    EXPECT_TRUE(r.exited(c.status)) << line << " status " << r.waitStatus;
  }
}

TEST_P(EndToEnd, RunsWithoutASeedStartedBackToBackDrawDifferently) {
  // Ten numbers from the whole 16-bit range: two equal draws from two
  // different seeds would be a 1 in 2^160 chance.
  constexpr int kRuns = 20;
  std::set<std::string> draws;
  for (int i = 0; i < kRuns; ++i) {
    const ProgramResult r =
        runProgram(GetParam(), {"-n10", "-l-32768", "-h32767"});
    ASSERT_TRUE(r.exited(0)) << r.waitStatus;
    draws.insert(r.out);
  }
  EXPECT_EQ(draws.size(), static_cast<size_t>(kRuns));
}

}  // namespace
}  // namespace numora

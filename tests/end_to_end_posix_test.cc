// Both executables under POSIX shells, devices and tools: a shared
// console, a full disk, a reader that goes away, no terminal.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/built_program.h"
#include "tests/expected_texts.h"
#include "tests/run_program.h"

namespace numora {
namespace {

class EndToEndOnPosix : public testing::TestWithParam<std::string> {};

INSTANTIATE_TEST_SUITE_P(BothExecutables, EndToEndOnPosix,
                         testing::ValuesIn(kExecutables),
                         executableName);

const std::string kHelp = NUMORA_EXPECTED_HELP;
const std::string kNotice = NUMORA_EXPECTED_NOTICE;
const std::string kSeed1 = NUMORA_EXPECTED_SEED1_DRAW;

TEST_P(EndToEndOnPosix, BothStreamsOnOneConsoleShowInTheProgramsOrder) {
  const ProgramResult r = runProgram(
      "/bin/sh", {"-c", shellWords(GetParam()) + " -s1 -r-1 /c -x /h 2>&1"});
  EXPECT_EQ(r.out, kNotice + "Unrecognized option -x ignored\n" + kHelp);
  const ProgramResult draw = runProgram(
      "/bin/sh", {"-c", shellWords(GetParam()) + " /c -s1 -r-1 2>&1"});
  EXPECT_EQ(draw.out,
            kNotice +
                "Number of rounds to draw was negative. Changed to absolute "
                "value.\n" +
                kSeed1);
}

TEST_P(EndToEndOnPosix, OutputThatCannotBeWrittenIsAFailure) {
  const ProgramResult r = runBuilt(GetParam(), {"-r1000"}, "/dev/full");
  EXPECT_EQ(r.err, "numora: write error: No space left on device\n");
  EXPECT_TRUE(r.exited(1)) << r.waitStatus;
}

TEST_P(EndToEndOnPosix, HelpThatCannotBeWrittenIsAFailure) {
  const ProgramResult r = runBuilt(GetParam(), {"/h"}, "/dev/full");
  EXPECT_EQ(r.err, "numora: write error: No space left on device\n");
  EXPECT_TRUE(r.exited(1)) << r.waitStatus;
}

TEST_P(EndToEndOnPosix, EndsQuietlyWhenTheReaderGoesAway) {
  const ProgramResult r = runProgram(
      "/bin/sh", {"-c", shellWords(GetParam()) + " -s1 -r30000 | head -3; "
                  "echo \"${PIPESTATUS:-done}\""});
  EXPECT_EQ(r.out, "\nDrawing round number 1\n32\ndone\n");
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(r.exited(0));
}

TEST_P(EndToEndOnPosix, ThePauseNeverWaitsWithoutATerminal) {
  // Started by the test, the program has no controlling terminal only if
  // the test has none; either way stdin is not a terminal, and a run with
  // a terminal would time out here rather than hang.
  std::vector<std::string> args = programWords(GetParam());
  args.insert(args.begin(), "-w");
  args.insert(args.end(), {"-s1", "-r3", "-n1", "/p"});
  const ProgramResult r = runProgram("/usr/bin/setsid", args);
  EXPECT_EQ(r.out,
            "\nDrawing round number 1\n32\n\nDrawing round number 2\n21\n\n"
            "Drawing round number 3\n20\n" + kNotice);
  EXPECT_TRUE(r.exited(0));
}

// ldd reads only this machine's programs.
#if NUMORA_FULLY_STATIC && !NUMORA_CROSS_BUILD
TEST(StaticExecutable, LoadsNoSharedLibrary) {
  const ProgramResult r = runProgram("/usr/bin/ldd", {NUMORA_STATIC_PATH});
  EXPECT_NE((r.out + r.err).find("not a dynamic executable"), std::string::npos)
      << r.out << r.err;
}
#endif

}  // namespace
}  // namespace numora

// Both executables as Windows starts them: CR LF line ends from the text
// mode, one console for both streams, a reader that goes away, a write
// that fails, no console to wait on.
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/expected_texts.h"
#include "tests/run_program-win32.h"
#include "tests/run_program.h"

namespace numora {
namespace {

class EndToEndOnWindows : public testing::TestWithParam<std::string> {};

INSTANTIATE_TEST_SUITE_P(BothExecutables, EndToEndOnWindows,
                         testing::ValuesIn(kExecutables),
                         executableName);

const std::string kHelp = NUMORA_EXPECTED_HELP;
const std::string kNotice = NUMORA_EXPECTED_NOTICE;
const std::string kSeed1 = NUMORA_EXPECTED_SEED1_DRAW;

// True when every LF of text comes right after a CR, and no CR stands
// alone.
bool allLinesEndInCrLf(const std::string& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const bool crlf = text.compare(i, 2, "\r\n") == 0;
    if (text[i] == '\r' && !crlf) return false;
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) return false;
  }
  return true;
}

TEST_P(EndToEndOnWindows, EveryLineOfBothStreamsEndsInCrLf) {
  const std::vector<std::string> cases[] = {
      {"-s12345", "-r3", "-n6", "-h49", "/u", "/s"},
      {"/c", "-x", "/h"},
      {"-s1", "-r-1", "-l9", "-h1"},
  };
  for (const auto& args : cases) {
    const ProgramResult r = runProgram(GetParam(), args);
    EXPECT_TRUE(r.exited(0)) << args[0] << " status " << r.waitStatus;
    EXPECT_NE(r.out.find('\n'), std::string::npos) << args[0];
    EXPECT_TRUE(allLinesEndInCrLf(r.out)) << args[0];
    EXPECT_TRUE(allLinesEndInCrLf(r.err)) << args[0];
  }
}

TEST_P(EndToEndOnWindows, BothStreamsOnOneConsoleShowInTheProgramsOrder) {
  StartOptions oneConsole;
  oneConsole.errorsToOutput = true;
  const ProgramResult r =
      startProgram(GetParam(), {"-s1", "-r-1", "/c", "-x", "/h"}, oneConsole);
  EXPECT_EQ(readAsText(r.out),
            kNotice + "Unrecognized option -x ignored\n" + kHelp);
  const ProgramResult draw =
      startProgram(GetParam(), {"/c", "-s1", "-r-1"}, oneConsole);
  EXPECT_EQ(readAsText(draw.out),
            kNotice +
                "Number of rounds to draw was negative. Changed to absolute "
                "value.\n" +
                kSeed1);
}

TEST_P(EndToEndOnWindows, EndsQuietlyWhenTheReaderGoesAway) {
  StartOptions head;
  // The reader goes away after the first round's header, long before the
  // program is done.
  head.outputKept = 26;
  const ProgramResult r = startProgram(GetParam(), {"-s1", "-r30000"}, head);
  EXPECT_FALSE(r.timedOut);
  EXPECT_EQ(r.out.rfind("\r\nDrawing round number 1\r\n32\r\n", 0), 0u)
      << r.out.substr(0, 40);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.waitStatus, 1);  // quiet, but not a success
}

TEST_P(EndToEndOnWindows, OutputThatCannotBeWrittenIsAFailure) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() /
      ("numora-read-only-" + std::to_string(GetCurrentProcessId()) + ".txt");
  std::ofstream(file).put('\n');
  StartOptions readOnly;
  const std::string name = file.string();
  readOnly.stdoutFile = name.c_str();
  readOnly.stdoutReadOnly = true;
  const ProgramResult r = startProgram(GetParam(), {"-r1000"}, readOnly);
  std::filesystem::remove(file);
  EXPECT_TRUE(r.exited(1)) << r.waitStatus;
  const std::string err = readAsText(r.err);
  EXPECT_EQ(err.rfind("numora: write error: ", 0), 0u) << err;
  EXPECT_EQ(err.find('\n'), err.size() - 1) << err;  // one line
}

TEST_P(EndToEndOnWindows, ThePauseNeverWaitsWithoutAConsole) {
  // runProgram starts the program with no console at all.
  const ProgramResult r = runProgram(GetParam(), {"-s1", "-r3", "-n1", "/p"});
  EXPECT_EQ(readAsText(r.out),
            "\nDrawing round number 1\n32\n\nDrawing round number 2\n21\n\n"
            "Drawing round number 3\n20\n" + kNotice);
  EXPECT_TRUE(r.exited(0)) << r.waitStatus;
}

}  // namespace
}  // namespace numora

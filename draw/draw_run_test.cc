#include "draw/draw_run.h"

#include <cerrno>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/expected_texts.h"
#include "tests/golden_draws.h"
#include "tests/string_sink.h"

namespace numora {
namespace {

// Fails every write, and the close, with the same error.
class FailingSink : public ByteSink {
 public:
  explicit FailingSink(int error) : error_(error) {}
  int write(const char*, size_t) override {
    ++calls;
    return error_;
  }
  int close() override { return error_; }
  int calls = 0;

 private:
  int error_;
};

// Takes every write, then answers its close with closeError, as a network
// file system does that reports a lost write only at close.
class FailingCloseSink : public StringSink {
 public:
  explicit FailingCloseSink(int closeError) : closeError_(closeError) {}
  int write(const char* data, size_t size) override {
    if (closes > 0) ++writesAfterClose;
    return StringSink::write(data, size);
  }
  int close() override {
    ++closes;
    return closeError_;
  }
  int closes = 0;
  int writesAfterClose = 0;

 private:
  int closeError_;
};

// Remembers how much standard output had arrived at each pause.
class RecordingKeyboard : public Keyboard {
 public:
  explicit RecordingKeyboard(const StringSink& out) : out_(out) {}
  void waitForKey() override { outputAtWait.push_back(out_.text); }
  std::vector<std::string> outputAtWait;

 private:
  const StringSink& out_;
};

struct RunResult {
  std::string out, err;
  int status = -1;
  std::vector<std::string> outputAtWait;
};

RunResult runWith(std::vector<const char*> args) {
  args.insert(args.begin(), "numora");
  StringSink out, err;
  RecordingKeyboard keyboard(out);
  RunResult run;
  run.status =
      runDraw(static_cast<int>(args.size()), args.data(), {out, err, keyboard});
  run.out = out.text;
  run.err = err.text;
  run.outputAtWait = keyboard.outputAtWait;
  return run;
}

// The golden draws, run in process: the same streams and status as from
// the executables.
TEST(DrawRun, WritesTheGoldenDraws) {
  std::string error;
  const std::vector<GoldenCase> cases =
      readGoldenDraws(NUMORA_GOLDEN_DRAWS_PATH, NUMORA_VERSION, &error);
  ASSERT_EQ(error, "");
  for (const GoldenCase& c : cases) {
    if (c.program != "numora") continue;
    std::vector<const char*> args;
    for (const std::string& a : c.args) args.push_back(a.c_str());
    const RunResult run = runWith(args);
    EXPECT_TRUE(givesGolden(c, run.out, run.err, run.status == c.status,
                            "status " + std::to_string(run.status)));
  }
}

// A unique round exactly as large as its range needs no repair.
TEST(DrawRun, AUniqueRoundAsLargeAsItsRangeIsNotRepaired) {
  const RunResult run = runWith({"-s1", "-n49", "-h49", "/u", "/s"});
  std::string allOfThem;
  for (int n = 1; n <= 49; ++n) allOfThem += std::to_string(n) + '\n';
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "\n" + allOfThem + NUMORA_EXPECTED_NOTICE);
}

// A run that writes fewer numbers than its range holds formats each one; a
// longer run copies them from a table of lines. Both write the same lines.
TEST(DrawRun, LongAndShortRunsWriteTheSameLines) {
  const std::string round = "28387\n7634\n5407\n-12241\n-13186\n";
  const std::string shortRun =
      runWith({"-s1", "-n5", "-l-32768", "-h32767"}).out;
  EXPECT_EQ(shortRun.substr(0, round.size() + 2), "\n" + round + "\n");
  // 14000 rounds of 5: more numbers than the 65536 of the range.
  const std::string longRun =
      runWith({"-s1", "-r14000", "-n5", "-l-32768", "-h32767"}).out;
  const std::string longStart = "\nDrawing round number 1\n" + round + "\n";
  EXPECT_EQ(longRun.substr(0, longStart.size()), longStart);
}

TEST(DrawRun, MostNegativeCountsBecome32768) {
  const RunResult rounds = runWith({"-s1", "-r-32768", "-n0"});
  EXPECT_EQ(rounds.err,
            "Number of rounds to draw was negative. Changed to absolute value.\n");
  EXPECT_NE(rounds.out.find("Drawing round number 32768\n"), std::string::npos);
  EXPECT_EQ(rounds.out.find("Drawing round number 32769\n"), std::string::npos);

  const RunResult numbers = runWith({"-s1", "-n-32768", "-l-32768", "-h32767", "/u"});
  EXPECT_EQ(numbers.err,
            "Number of draws was negative. Changed to absolute value.\n");
  std::istringstream lines(numbers.out);
  std::string line;
  std::getline(lines, line);  // the leading blank line
  std::set<int> drawn;
  for (int i = 0; i < 32768 && std::getline(lines, line); ++i) {
    drawn.insert(std::stoi(line));
  }
  EXPECT_EQ(drawn.size(), 32768u);
}

TEST(DrawRun, UniqueDrawsFromAStuckGeneratorAreRefused) {
  for (const char* seed : {"-s0", "-s2147483647", "-s-2147483647"}) {
    const RunResult run = runWith({seed, "-n2", "/u"});
    EXPECT_EQ(run.status, 1) << seed;
    EXPECT_EQ(run.out, NUMORA_EXPECTED_NOTICE) << seed;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
    EXPECT_NE(run.err.find("unique"), std::string::npos) << run.err;
  }
  // No round, nothing to refuse.
  EXPECT_EQ(runWith({"-s0", "-n2", "-r0", "/u"}).status, 0);
}

// A stuck seed keeps its draws, the low limit every time, and says so; the
// warning follows the repairs.
TEST(DrawRun, AStuckSeedWithoutUniqueDrawsTheLowLimitAndWarns) {
  const std::string warning =
      "Seed is a multiple of 2147483647. Every number drawn is the low "
      "limit.\n";
  for (const char* seed : {"-s0", "-s2147483647", "-s-2147483647"}) {
    const RunResult run = runWith({seed, "-n3"});
    EXPECT_EQ(run.status, 0) << seed;
    EXPECT_EQ(run.out, "\n1\n1\n1\n" NUMORA_EXPECTED_NOTICE) << seed;
    EXPECT_EQ(run.err, warning) << seed;
  }
  const RunResult swapped = runWith({"-s0", "-n1", "-l9", "-h5", "/u"});
  EXPECT_EQ(swapped.out, "\n5\n" NUMORA_EXPECTED_NOTICE);
  EXPECT_EQ(swapped.err,
            "Low limit higher than high limit. Values swapped.\n" + warning);
  EXPECT_EQ(runWith({"-s0", "-r0"}).err, "");  // nothing is drawn
}

// The steps a page takes: a round at a time, with the output of each round
// complete before the next is drawn.
TEST(DrawRun, CanBeDrivenOneRoundAtATime) {
  const char* args[] = {"numora", "-s12345", "-r3", "-n6", "-h49", "/u", "/s",
                        "/p"};
  StringSink out, err;
  DrawRun run(8, args, out, err);
  EXPECT_EQ(run.seed(), 12345);
  EXPECT_EQ(run.rounds(), 3);
  EXPECT_EQ(out.text, "\n");
  const std::string rounds = NUMORA_EXPECTED_THREE_ROUNDS;
  std::vector<bool> pauses;
  while (run.hasNextRound()) {
    run.writeNextRound();
    pauses.push_back(run.pauseDue());
    if (run.pauseDue()) {
      EXPECT_EQ(out.text, rounds.substr(0, out.text.size()));
    }
  }
  EXPECT_EQ(run.roundsWritten(), 3);
  EXPECT_EQ(pauses, (std::vector<bool>{true, true, false}));
  EXPECT_EQ(run.finish(), 0);
  EXPECT_EQ(out.text, rounds + NUMORA_EXPECTED_NOTICE);
  EXPECT_EQ(err.text, "");
}

// A seed from the clocks is chosen before the first round and can be read,
// so that the draw can be repeated.
TEST(DrawRun, TellsTheSeedItTookFromTheClocks) {
  const char* args[] = {"numora", "-n6", "-h49"};
  StringSink out, err;
  DrawRun run(3, args, out, err);
  while (run.hasNextRound()) run.writeNextRound();
  run.finish();
  const std::string seed = "-s" + std::to_string(run.seed());
  EXPECT_EQ(runWith({seed.c_str(), "-n6", "-h49"}).out, out.text);
}

TEST(DrawRun, PausesBetweenRoundsAfterTheirSeparatorIsWritten) {
  const RunResult run = runWith({"-s12345", "-r3", "-n6", "-h49", "/u", "/s", "/p"});
  EXPECT_EQ(run.out, NUMORA_EXPECTED_THREE_ROUNDS NUMORA_EXPECTED_NOTICE);
  ASSERT_EQ(run.outputAtWait.size(), 2u);
  const std::string rounds = NUMORA_EXPECTED_THREE_ROUNDS;
  for (size_t i = 0; i < 2; ++i) {
    const std::string& shown = run.outputAtWait[i];
    EXPECT_EQ(rounds.compare(0, shown.size(), shown), 0);
    EXPECT_EQ(rounds.substr(shown.size(), 21), "Drawing round number ");
    EXPECT_EQ(shown.substr(shown.size() - 2), "\n\n");
  }
  EXPECT_TRUE(runWith({"-s1", "-r1", "/p"}).outputAtWait.empty());
}

TEST(DrawRun, AFailedWriteIsReportedOnceAndEndsTheRun) {
  StringSink err;
  FailingSink out(ENOSPC);
  RecordingKeyboard keyboard(err);
  const char* args[] = {"numora", "-r1000", "/p"};
  EXPECT_EQ(runDraw(3, args, {out, err, keyboard}), 1);
  EXPECT_EQ(err.text, "numora: write error: No space left on device\n");
  EXPECT_TRUE(keyboard.outputAtWait.empty());  // no pause once output failed
  EXPECT_EQ(out.calls, 1);
}

TEST(DrawRun, StandardOutputIsClosedOnceAfterAllOfItAndAFailedCloseReported) {
  struct CloseCase {
    std::vector<const char*> args;
    int closeError;
    int status;
    const char* err;
  };
  const CloseCase cases[] = {
      {{"-s1"}, 0, 0, ""},
      {{"-s1"}, EIO, 1, "numora: write error: Input/output error\n"},
      {{"/h"}, ENOSPC, 1, "numora: write error: No space left on device\n"},
  };
  for (const CloseCase& c : cases) {
    std::vector<const char*> args = c.args;
    args.insert(args.begin(), "numora");
    FailingCloseSink out(c.closeError);
    StringSink err;
    RecordingKeyboard keyboard(out);
    EXPECT_EQ(runDraw(static_cast<int>(args.size()), args.data(),
                      {out, err, keyboard}),
              c.status)
        << args[1] << " " << c.closeError;
    EXPECT_EQ(err.text, c.err);
    EXPECT_EQ(out.closes, 1);
    EXPECT_EQ(out.writesAfterClose, 0);
    EXPECT_TRUE(out.text.ends_with(NUMORA_EXPECTED_NOTICE)) << out.text;
  }
}

TEST(DrawRun, AReaderThatWentAwayEndsTheRunQuietly) {
  StringSink err;
  FailingSink out(EPIPE);
  RecordingKeyboard keyboard(err);
  const char* args[] = {"numora", "-r30000"};
  EXPECT_EQ(runDraw(2, args, {out, err, keyboard}), 1);
  EXPECT_EQ(err.text, "");
  EXPECT_EQ(out.calls, 1);
}

TEST(DrawRun, ClockSeedsDifferBetweenRuns) {
  std::set<std::string> draws;
  for (int i = 0; i < 20; ++i) {
    draws.insert(runWith({"-n6", "-h49", "/u", "/s"}).out);
  }
  // 20 draws of 6 from 49 all alike would mean a seed that does not move.
  EXPECT_GT(draws.size(), 15u);
}

}  // namespace
}  // namespace numora

// The pause between rounds, met the way a user meets it: the program runs
// on a pseudo-terminal opened here, as the foreground job of a small
// stand-in for a shell, and the test types at it and signals it.

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "tests/built_program.h"
#include "tests/run_program.h"
#include "tests/terminal_job.h"

namespace numora {
namespace {

// The orphaned jobs are reaped by the test itself (PR_SET_CHILD_SUBREAPER),
// which qemu-user does not pass on to the system.
constexpr const char* kNoReaperUnderEmulator =
    "qemu-user does not let the test reap orphaned jobs";

using Clock = std::chrono::steady_clock;

// How long a program in a pause must stay silent to count as waiting.
constexpr int kQuietMs = 300;
// CPU ticks (1/100 s) a waiting program may use while it is watched for
// kQuietMs. One that polled the keyboard would use nearly all 30 of them.
constexpr long kIdleTicks = 10;

// Seed 1, three rounds: what the terminal shows up to the first pause.
constexpr std::string_view kFirstRound =
    "\nDrawing round number 1\n32\n21\n20\n11\n11\n4\n9\n\n";

// What precedes marker in text; all of it when marker is not there.
std::string upTo(const std::string& text, std::string_view marker) {
  return text.substr(0, text.find(marker));
}

// The case name of an executable and one of its cases.
template <typename Case>
std::string nameOf(
    const ::testing::TestParamInfo<std::tuple<std::string, Case>>& info) {
  return nameOfExecutable(std::get<0>(info.param)) +
         std::get<1>(info.param).name;
}

// The output of the same run without the pause: with it, the terminal must
// show exactly this, no key echoed and no prompt.
std::string unpausedOutput(const std::string& path,
                           std::vector<std::string> args) {
  const PlainRun run = runWithoutTerminal(path, std::move(args));
  EXPECT_TRUE(run.ended && WIFEXITED(run.status) &&
              WEXITSTATUS(run.status) == 0)
      << run.output;
  return run.output;
}

struct TerminalCase {
  const char* name;
  const char* path;
  bool inputRedirected;
};

// Sends the key for the last pause: the program then ends with status 0,
// having written exactly what the same run without pauses writes.
void finishWithKey(TerminalJob& job, const std::string& expected) {
  job.send("k");
  int status;
  ASSERT_TRUE(job.nextStatus(&status));
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << describeStatus(status);
  EXPECT_EQ(job.output(), expected);
}

void PrintTo(const TerminalCase& c, std::ostream* os) { *os << c.name; }

class TerminalPause : public ForkingTestWith<TerminalCase> {};

TEST_P(TerminalPause, EachRoundWaitsForOneUnechoedKey) {
  const std::string expected = unpausedOutput(GetParam().path, {"-s1", "-r3"});
  ASSERT_EQ(expected.substr(0, kFirstRound.size()), kFirstRound);
  TerminalJob job;
  ASSERT_TRUE(job.start(GetParam().path, {"-s1", "-r3", "/p"},
                        {.inputRedirected = GetParam().inputRedirected}));

  ASSERT_TRUE(job.readUntil(kFirstRound));
  ASSERT_TRUE(job.keyModeOn());
  const termios waiting = job.settings();
  EXPECT_NE(waiting.c_lflag & ISIG, 0u) << "Ctrl+C must still work";
  EXPECT_EQ(waiting.c_cc[VMIN], 1) << "a read must block for one byte";
  const long ticks = job.cpuTicks();
  EXPECT_TRUE(job.staysQuiet(kQuietMs));
  EXPECT_LT(job.cpuTicks() - ticks, kIdleTicks) << "the pause keeps busy";

  job.send("k");  // no Enter
  ASSERT_TRUE(job.readUntil(upTo(expected, "Drawing round number 3")));
  ASSERT_TRUE(job.keyModeOn());
  ASSERT_NO_FATAL_FAILURE(finishWithKey(job, expected));
  EXPECT_TRUE(sameSettings(job.settings(), job.initialSettings()));
}

INSTANTIATE_TEST_SUITE_P(
    Programs, TerminalPause,
    ::testing::Values(TerminalCase{"shared", NUMORA_DYNAMIC_PATH, false},
                      TerminalCase{"static", NUMORA_STATIC_PATH, false},
                      TerminalCase{"sharedInputRedirected", NUMORA_DYNAMIC_PATH,
                                   true}),
    [](const auto& info) { return std::string(info.param.name); });

struct KeyCase {
  const char* name;
  const char* bytes;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class TerminalPauseKey : public ForkingTestWith<KeyCase> {};

// A key that arrives as several bytes releases one pause, not several.
TEST_P(TerminalPauseKey, CountsAsOnePress) {
  const std::string expected =
      unpausedOutput(NUMORA_DYNAMIC_PATH, {"-s1", "-r3"});
  TerminalJob job;
  ASSERT_TRUE(job.start(NUMORA_DYNAMIC_PATH, {"-s1", "-r3", "/p"}));
  ASSERT_TRUE(job.readUntil(kFirstRound));
  ASSERT_TRUE(job.keyModeOn());

  job.send(GetParam().bytes);
  ASSERT_TRUE(job.readUntil(upTo(expected, "Drawing round number 3")));
  ASSERT_TRUE(job.keyModeOn());
  EXPECT_TRUE(job.staysQuiet(kQuietMs)) << "the rest of the key went on";

  ASSERT_NO_FATAL_FAILURE(finishWithKey(job, expected));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TerminalPauseKey,
    ::testing::Values(
        KeyCase{"Escape", "\x1b"}, KeyCase{"ArrowUp", "\x1b[A"},
        KeyCase{"ApplicationArrowUp", "\x1bOA"}, KeyCase{"F1", "\x1bOP"},
        KeyCase{"F5", "\x1b[15~"}, KeyCase{"ShiftF5", "\x1b[15;2~"},
        KeyCase{"LinuxConsoleF1", "\x1b[[A"}, KeyCase{"AltX", "\x1bx"},
        KeyCase{"AltEAcute", "\x1b\xc3\xa9"}, KeyCase{"EAcute", "\xc3\xa9"},
        KeyCase{"EuroSign", "\xe2\x82\xac"},
        KeyCase{"FourByteCharacter", "\xf0\x9f\x8e\xb2"}),
    [](const auto& info) { return std::string(info.param.name); });

struct EndingCase {
  const char* name;
  const char* key;  // typed on the terminal, or
  int killWith;     // sent by kill when no key is typed
  int endsWith;
};

// Starts program with a pause after its first round, waits until that pause
// has the terminal, then types key on it, or sends sig when key is null.
void interruptFirstPause(TerminalJob& job, const std::string& program,
                         std::vector<std::string> args, const char* key,
                         int sig) {
  ASSERT_TRUE(job.start(program, args));
  ASSERT_TRUE(job.readUntil(kFirstRound));
  ASSERT_TRUE(job.keyModeOn());
  if (key != nullptr) {
    job.send(key);
  } else {
    ASSERT_EQ(kill(job.pid(), sig), 0);
  }
}

void PrintTo(const EndingCase& c, std::ostream* os) { *os << c.name; }

class TerminalPauseEnding
    : public ForkingTestWith<std::tuple<std::string, EndingCase>> {};

// A signal that ends the program during the pause ends it as usual, and
// the terminal gets its settings back.
TEST_P(TerminalPauseEnding, RestoresTheTerminal) {
  const auto& [program, ending] = GetParam();
  if (underEmulator() && ending.killWith == SIGRTMAX) {
    GTEST_SKIP() << "qemu-user keeps the last real-time signal for itself";
  }
  TerminalJob job;
  ASSERT_NO_FATAL_FAILURE(interruptFirstPause(
      job, program, {"-s1", "-r3", "/p"}, ending.key, ending.killWith));
  int status;
  ASSERT_TRUE(job.nextStatus(&status));
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == ending.endsWith)
      << describeStatus(status);
  EXPECT_TRUE(sameSettings(job.settings(), job.initialSettings()));
  EXPECT_EQ(withoutEmulatorLine(job.output()), kFirstRound);
}

EndingCase killedBy(const char* name, int sig) {
  return {name, nullptr, sig, sig};
}

// Every signal that a program may catch and that ends it by default.
const EndingCase kEndings[] = {
    {"CtrlC", "\x03", 0, SIGINT},
    {"CtrlBackslash", "\x1c", 0, SIGQUIT},
    killedBy("Term", SIGTERM),
    killedBy("Hangup", SIGHUP),
    killedBy("User1", SIGUSR1),
    killedBy("User2", SIGUSR2),
    killedBy("Alarm", SIGALRM),
    killedBy("VirtualAlarm", SIGVTALRM),
    killedBy("Profiling", SIGPROF),
    killedBy("BrokenPipe", SIGPIPE),
    killedBy("CpuLimit", SIGXCPU),
    killedBy("FileSizeLimit", SIGXFSZ),
    killedBy("Poll", SIGPOLL),
    killedBy("BadSystemCall", SIGSYS),
    killedBy("Trap", SIGTRAP),
    killedBy("Abort", SIGABRT),
    killedBy("Bus", SIGBUS),
    killedBy("FloatingPoint", SIGFPE),
    killedBy("IllegalInstruction", SIGILL),
    killedBy("Segmentation", SIGSEGV),
#ifdef SIGPWR
    killedBy("Power", SIGPWR),
#endif
#ifdef SIGSTKFLT
    killedBy("StackFault", SIGSTKFLT),
#endif
    killedBy("FirstRealTime", SIGRTMIN),
    killedBy("LastRealTime", SIGRTMAX),
};

INSTANTIATE_TEST_SUITE_P(Signals, TerminalPauseEnding,
                         ::testing::Combine(::testing::ValuesIn(kExecutables),
                                            ::testing::ValuesIn(kEndings)),
                         nameOf<EndingCase>);

struct StopCase {
  const char* name;
  const char* key;  // typed on the terminal, or
  int stopsWith;    // sent by kill when no key is typed
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class TerminalPauseStop
    : public ForkingTestWith<std::tuple<std::string, StopCase>> {};

// A stopped pause leaves the shell a sane terminal; brought back with fg, it
// takes the terminal again and still waits for its key.
TEST_P(TerminalPauseStop, ContinuingResumesTheWait) {
  const auto& [program, stop] = GetParam();
  const std::string expected = unpausedOutput(program, {"-s1", "-r2"});
  TerminalJob job;
  ASSERT_NO_FATAL_FAILURE(interruptFirstPause(
      job, program, {"-s1", "-r2", "/p"}, stop.key, stop.stopsWith));
  int status;
  ASSERT_TRUE(job.nextStatus(&status));
  ASSERT_TRUE(WIFSTOPPED(status) && WSTOPSIG(status) == stop.stopsWith)
      << describeStatus(status);
  if (stop.stopsWith == SIGTSTP) {
    EXPECT_TRUE(sameSettings(job.settings(), job.initialSettings()));
  }
  // What a shell does when its foreground job stops: it puts back the
  // settings it had before the job started.
  job.restoreSettings();

  job.foreground();
  ASSERT_TRUE(job.keyModeOn());
  EXPECT_TRUE(job.staysQuiet(kQuietMs));
  ASSERT_NO_FATAL_FAILURE(finishWithKey(job, expected));
  EXPECT_TRUE(sameSettings(job.settings(), job.initialSettings()));
}

INSTANTIATE_TEST_SUITE_P(
    Stops, TerminalPauseStop,
    ::testing::Combine(::testing::ValuesIn(kExecutables),
                       ::testing::Values(StopCase{"CtrlZ", "\x1a", SIGTSTP},
                                         StopCase{"Stop", nullptr, SIGSTOP})),
    nameOf<StopCase>);

// With no shell to continue it, a stopped program would stay stopped for
// ever; the system ignores Ctrl+Z there, and the pause goes on waiting.
using TerminalPauseOrphaned = ForkingTest;

TEST_F(TerminalPauseOrphaned, CtrlZKeepsWaiting) {
  const std::string expected =
      unpausedOutput(NUMORA_DYNAMIC_PATH, {"-s1", "-r2"});
  TerminalJob job;
  ASSERT_TRUE(
      job.start(NUMORA_DYNAMIC_PATH, {"-s1", "-r2", "/p"}, {.orphaned = true}));
  ASSERT_TRUE(job.readUntil(kFirstRound));
  ASSERT_TRUE(job.keyModeOn());
  job.send("\x1a");
  EXPECT_TRUE(job.staysQuiet(kQuietMs));
  ASSERT_TRUE(job.keyModeOn());
  ASSERT_NO_FATAL_FAILURE(finishWithKey(job, expected));
}

// Under nohup, a terminal that goes away during the pause ends the wait
// instead of leaving the program waiting for ever.
using TerminalPauseHangup = ForkingTest;

TEST_F(TerminalPauseHangup, EndsTheWaitWhenSignalIsIgnored) {
  TerminalJob job;
  ASSERT_TRUE(job.start(NUMORA_DYNAMIC_PATH, {"-s1", "-r3", "/p"},
                        {.hangupIgnored = true}));
  ASSERT_TRUE(job.readUntil(kFirstRound));
  ASSERT_TRUE(job.keyModeOn());
  job.hangUp();
  int status;
  ASSERT_TRUE(job.nextStatus(&status));
  EXPECT_TRUE(WIFEXITED(status)) << describeStatus(status);
}

// A signal the user chose to ignore stays ignored during the pause.
using TerminalPauseIgnoredSignal = ForkingTest;

TEST_F(TerminalPauseIgnoredSignal, KeepsWaiting) {
  const std::string expected =
      unpausedOutput(NUMORA_DYNAMIC_PATH, {"-s1", "-r2"});
  TerminalJob job;
  ASSERT_TRUE(job.start(NUMORA_DYNAMIC_PATH, {"-s1", "-r2", "/p"},
                        {.ignoredSignal = SIGUSR1}));
  ASSERT_TRUE(job.readUntil(kFirstRound));
  ASSERT_TRUE(job.keyModeOn());
  ASSERT_EQ(kill(job.pid(), SIGUSR1), 0);
  EXPECT_TRUE(job.staysQuiet(kQuietMs));
  ASSERT_NO_FATAL_FAILURE(finishWithKey(job, expected));
}

struct KillCase {
  const char* name;
  const char* key;  // typed on the terminal to stop the job, or
  int stopsWith;    // sent by kill when no key is typed
  int killWith;     // what kill %1 sends
};

void PrintTo(const KillCase& c, std::ostream* os) { *os << c.name; }

class JobStoppedAtPause
    : public ForkingTestWith<std::tuple<std::string, KillCase>> {};

// kill %1 ends a job stopped in its pause, and the shell keeps a sane
// terminal.
TEST_P(JobStoppedAtPause, EndsOnKill) {
  const auto& [program, c] = GetParam();
  TerminalJob job;
  ASSERT_NO_FATAL_FAILURE(interruptFirstPause(
      job, program, {"-s1", "-r3", "/p"}, c.key, c.stopsWith));
  int status;
  ASSERT_TRUE(job.nextStatus(&status));
  ASSERT_TRUE(WIFSTOPPED(status)) << describeStatus(status);
  job.restoreSettings();

  ASSERT_NO_FATAL_FAILURE(job.killJob(c.killWith));
  ASSERT_TRUE(job.nextStatus(&status));
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.killWith)
      << describeStatus(status);
  EXPECT_TRUE(sameSettings(job.settings(), job.initialSettings()));
  EXPECT_EQ(job.output(), kFirstRound);
}

INSTANTIATE_TEST_SUITE_P(
    Kills, JobStoppedAtPause,
    ::testing::Combine(
        ::testing::ValuesIn(kExecutables),
        ::testing::Values(
            KillCase{"CtrlZThenTerm", "\x1a", SIGTSTP, SIGTERM},
            KillCase{"CtrlZThenHangup", "\x1a", SIGTSTP, SIGHUP},
            KillCase{"CtrlZThenInterrupt", "\x1a", SIGTSTP, SIGINT},
            KillCase{"StopThenTerm", nullptr, SIGSTOP, SIGTERM})),
    nameOf<KillCase>);

class JobInBackground : public ForkingTestWith<std::string> {};

// Ctrl+Z in the pause, then bg: the job goes on in the background without
// the terminal, and neither stops again nor goes past its pause; fg gives
// it the terminal and the pause its key.
TEST_P(JobInBackground, WaitsForFgAfterCtrlZInThePause) {
  const std::string expected = unpausedOutput(GetParam(), {"-s1", "-r2"});
  TerminalJob job;
  ASSERT_NO_FATAL_FAILURE(interruptFirstPause(
      job, GetParam(), {"-s1", "-r2", "/p"}, "\x1a", SIGTSTP));
  int status;
  ASSERT_TRUE(job.nextStatus(&status));
  ASSERT_TRUE(WIFSTOPPED(status)) << describeStatus(status);

  job.background();
  EXPECT_TRUE(job.keepsRunning(kQuietMs));
  EXPECT_TRUE(sameSettings(job.settings(), job.initialSettings()))
      << "took the terminal from the background";
  EXPECT_EQ(job.output(), kFirstRound);

  job.foreground();
  ASSERT_TRUE(job.keyModeOn());
  EXPECT_TRUE(job.staysQuiet(kQuietMs));
  ASSERT_NO_FATAL_FAILURE(finishWithKey(job, expected));
  EXPECT_TRUE(sameSettings(job.settings(), job.initialSettings()));
}

// Ctrl+Z in the pause, then bg, then the shell exits, as an inner shell
// can: no shell is left to bring the job back, and it goes on without
// waiting rather than wait there for ever.
TEST_P(JobInBackground, GoesOnOnceNoShellCanContinueIt) {
  if (underEmulator()) GTEST_SKIP() << kNoReaperUnderEmulator;
  const std::string expected = unpausedOutput(GetParam(), {"-s1", "-r2"});
  TerminalJob job;
  ASSERT_TRUE(
      job.start(GetParam(), {"-s1", "-r2", "/p"}, {.nestedShell = true}));
  ASSERT_TRUE(job.readUntil(kFirstRound));
  ASSERT_TRUE(job.keyModeOn());
  job.send("\x1a");
  int status;
  ASSERT_TRUE(job.nextStatus(&status));
  ASSERT_TRUE(WIFSTOPPED(status)) << describeStatus(status);
  job.restoreSettings();
  job.background();
  EXPECT_TRUE(job.keepsRunning(kQuietMs));

  job.exitShell();
  ASSERT_TRUE(job.nextStatus(&status));
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << describeStatus(status);
  EXPECT_EQ(job.output(), expected);
  EXPECT_TRUE(sameSettings(job.settings(), job.initialSettings()));
}

// Ctrl+Z in the middle of a round, then bg: the job stops once its pause
// needs the terminal, and after fg the pause waits for its key.
TEST_P(JobInBackground, PauseWaitsAfterCtrlZInARoundThenBgThenFg) {
  // A round far larger than the terminal holds: the program is still
  // writing it when Ctrl+Z arrives.
  const std::string expected =
      unpausedOutput(GetParam(), {"-s1", "-r2", "-n32767"});
  const size_t split = expected.find("Drawing round number 2");
  const std::string secondRound = expected.substr(split);
  // The last numbers of the first round and its blank line.
  const std::string endOfFirstRound = expected.substr(split - 40, 40);
  TerminalJob job;
  ASSERT_TRUE(job.start(GetParam(), {"-s1", "-r2", "-n32767", "/p"}));
  ASSERT_TRUE(job.readUntil("Drawing round number 1"));
  job.send("\x1a");
  int status;
  ASSERT_TRUE(job.nextStatus(&status));
  ASSERT_TRUE(WIFSTOPPED(status) && WSTOPSIG(status) == SIGTSTP)
      << describeStatus(status);

  job.background();
  ASSERT_TRUE(job.readUntil(endOfFirstRound));
  ASSERT_TRUE(job.nextStatus(&status));
  ASSERT_TRUE(WIFSTOPPED(status) && WSTOPSIG(status) == SIGTTOU)
      << describeStatus(status);

  job.foreground();
  ASSERT_TRUE(job.keyModeOn());
  EXPECT_TRUE(job.staysQuiet(kQuietMs));
  job.send("k");
  // The end of the notice: what the terminal shows last.
  ASSERT_TRUE(job.readUntil(expected.substr(expected.size() - 40)));
  ASSERT_TRUE(job.nextStatus(&status));
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << describeStatus(status);
  // Ctrl+Z threw away what the terminal still held of the first round.
  EXPECT_TRUE(job.output().ends_with(endOfFirstRound + secondRound));
  EXPECT_TRUE(sameSettings(job.settings(), job.initialSettings()));
}

INSTANTIATE_TEST_SUITE_P(Programs, JobInBackground,
                         ::testing::ValuesIn(kExecutables), executableName);

struct StartCase {
  const char* name;
  bool outputToFile;  // numora ... > draws.txt &
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class JobStartedInBackground
    : public ForkingTestWith<std::tuple<std::string, StartCase>> {};

std::string fileContents(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file),
          std::istreambuf_iterator<char>()};
}

// numora /p &: the job stops when its pause needs the terminal, leaving the
// terminal alone; after fg the pause waits for its key.
TEST_P(JobStartedInBackground, PauseWaitsAfterFg) {
  const auto& [program, start] = GetParam();
  const std::string expected = unpausedOutput(program, {"-s1", "-r2"});
  const std::string path = ::testing::TempDir() + "numora-draws-" +
                           std::to_string(getpid()) + ".txt";
  TerminalJob job;
  ASSERT_TRUE(job.start(
      program, {"-s1", "-r2", "/p"},
      {.background = true,
       .outputPath = start.outputToFile ? path.c_str() : nullptr}));
  const bool toFile = start.outputToFile;
  const auto written = [&] {
    return toFile ? fileContents(path) : job.output();
  };
  int status;
  ASSERT_TRUE(job.nextStatus(&status));
  ASSERT_TRUE(WIFSTOPPED(status) && WSTOPSIG(status) == SIGTTOU)
      << describeStatus(status);
  EXPECT_TRUE(sameSettings(job.settings(), job.initialSettings()))
      << "took the terminal from the background";

  job.foreground();
  if (!start.outputToFile) {
    ASSERT_TRUE(job.readUntil(kFirstRound));
  }
  ASSERT_TRUE(job.keyModeOn());
  EXPECT_TRUE(job.staysQuiet(kQuietMs));
  EXPECT_EQ(written(), kFirstRound) << "did not wait";
  job.send("k");
  ASSERT_TRUE(job.nextStatus(&status));
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << describeStatus(status);
  EXPECT_EQ(written(), expected);
  EXPECT_TRUE(sameSettings(job.settings(), job.initialSettings()));
  unlink(path.c_str());
}

INSTANTIATE_TEST_SUITE_P(
    Starts, JobStartedInBackground,
    ::testing::Combine(::testing::ValuesIn(kExecutables),
                       ::testing::Values(StartCase{"ToTerminal", false},
                                         StartCase{"ToFile", true})),
    nameOf<StartCase>);

struct NotOwnedCase {
  const char* name;
  JobOptions options;
};

void PrintTo(const NotOwnedCase& c, std::ostream* os) { *os << c.name; }

class TerminalNotOwned
    : public ForkingTestWith<std::tuple<std::string, NotOwnedCase>> {};

// A terminal the program cannot own is not waited for: the draws go on as
// with no terminal, and the terminal keeps its settings. A wait there would
// last for ever, since no shell could bring the job back to the foreground,
// or would take keys typed for the shell the terminal belongs to.
TEST_P(TerminalNotOwned, DrawsGoOnAndTheTerminalIsLeftAlone) {
  const auto& [program, c] = GetParam();
  if (underEmulator() && (c.options.detached || c.options.nestedShell)) {
    GTEST_SKIP() << kNoReaperUnderEmulator;
  }
  const std::string expected = unpausedOutput(program, {"-s1", "-r3"});
  TerminalJob job;
  ASSERT_TRUE(job.start(program, {"-s1", "-r3", "/p"}, c.options));
  int status;
  ASSERT_TRUE(job.nextStatus(&status));
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << describeStatus(status);
  EXPECT_EQ(job.output(), expected);
  EXPECT_TRUE(sameSettings(job.settings(), job.initialSettings()));
}

INSTANTIATE_TEST_SUITE_P(
    Starts, TerminalNotOwned,
    ::testing::Combine(
        ::testing::ValuesIn(kExecutables),
        ::testing::Values(
            // sh -c 'numora /p &', or (numora /p &) in bash: standard input
            // from /dev/null, the terminal still the controlling one.
            NotOwnedCase{"OrphanedInBackground",
                         {.inputRedirected = true, .detached = true}},
            NotOwnedCase{"OrphanedInBackgroundOnTerminalInput",
                         {.detached = true}},
            // setsid numora /p: standard streams on a terminal that is not
            // the controlling one, for there is none.
            NotOwnedCase{"OtherSession", {.newSession = true}})),
    nameOf<NotOwnedCase>);

class PauseWithoutTerminal : public ForkingTestWith<std::string> {};

TEST_P(PauseWithoutTerminal, DoesNotWait) {
  const std::string expected = unpausedOutput(GetParam(), {"-s1", "-r3"});
  const PlainRun run =
      runWithoutTerminal(GetParam(), {"-s1", "-r3", "/p"});
  ASSERT_TRUE(run.ended) << "waited with no terminal to read";
  EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0)
      << describeStatus(run.status);
  EXPECT_EQ(run.output, expected);
}

INSTANTIATE_TEST_SUITE_P(Programs, PauseWithoutTerminal,
                         ::testing::ValuesIn(kExecutables), executableName);

}  // namespace
}  // namespace numora

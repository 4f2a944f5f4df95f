// The harness of the pause tests: a program run on a pseudo-terminal opened
// here, as a job of a small stand-in for a shell, or with no terminal at
// all. Every child is made with fork(), so these run only where forked
// children do.
#ifndef NUMORA_TESTS_TERMINAL_JOB_H_
#define NUMORA_TESTS_TERMINAL_JOB_H_

#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace numora {

using TestClock = std::chrono::steady_clock;

// Every wait for the program gives up after this long, so that a program
// that hangs fails its test instead of stalling the suite. Generous: only a
// hang should ever reach it, however loaded the machine.
constexpr std::chrono::milliseconds kDeadline{10000};

// The terminal turns each newline into CR LF; the program writes no CR.
std::string withoutCarriageReturns(std::string_view text);

// A wait status in words: "exited with 0", "stopped by ...".
std::string describeStatus(int status);

// The two settings are the same in every flag and control character.
::testing::AssertionResult sameSettings(const termios& now,
                                        const termios& before);

// What a run without any terminal wrote, stdout and stderr together.
struct PlainRun {
  bool ended = false;  // false: it was still running at the deadline
  int status = 0;
  std::string output;
};

// Runs the program in a session of its own with no controlling terminal,
// input from /dev/null and output to a pipe, as a daemon or a job started
// by cron would.
PlainRun runWithoutTerminal(const std::string& path,
                            std::vector<std::string> args);

// How the program is started on the terminal.
struct JobOptions {
  // Standard input from /dev/null: the pause reads /dev/tty.
  bool inputRedirected = false;
  // Started under nohup.
  bool hangupIgnored = false;
  // Left in the session leader's process group, where no shell could
  // continue it.
  bool orphaned = false;
  // Started with "&": the shell keeps the terminal.
  bool background = false;
  // Started as sh -c 'numora /p &' starts it: in a background process group
  // of its own whose parent ends at once, so that no shell can continue it.
  // The test process takes the orphan in, as a process outside the
  // terminal's session, to learn how it ends.
  bool detached = false;
  // Started by a shell that runs inside another one, as bash started from
  // bash: the inner shell can exit (exitShell) and leave the job orphaned
  // on a terminal that stays open. The test process takes the orphan in.
  bool nestedShell = false;
  // Started by setsid: in a session of its own, with no controlling
  // terminal, its standard streams still on the terminal.
  bool newSession = false;
  // Standard output to this file instead of the terminal.
  const char* outputPath = nullptr;
  // A signal set to be ignored before the program starts, as nohup does.
  int ignoredSignal = 0;
};

// The program started as a shell with job control starts it: on a new
// pseudo-terminal, in a process group of its own that is the terminal's
// foreground group. Its parent stands in for the shell: it stays in the
// terminal's session, so the group is not orphaned and Ctrl+Z really stops
// it, and it reports each change of the program's state through a pipe.
// Like an interactive shell, it takes the terminal back when the job stops,
// and gives it again on fg; like bash, it continues the job on fg and bg
// only when the job is stopped.
class TerminalJob {
 public:
  TerminalJob() = default;
  TerminalJob(const TerminalJob&) = delete;
  TerminalJob& operator=(const TerminalJob&) = delete;
  ~TerminalJob();

  ::testing::AssertionResult start(const std::string& path,
                                   std::vector<std::string> args,
                                   JobOptions options = {});

  pid_t pid() const { return program_; }
  const termios& initialSettings() const { return initial_; }
  termios settings() const;

  // Everything the terminal showed so far, with plain newlines.
  std::string output() const { return withoutCarriageReturns(output_); }

  void send(std::string_view keys);
  void restoreSettings();

  // The shell's fg: the job gets the terminal and is continued.
  void foreground() { command('f'); }
  // The shell's bg: the job is continued and the shell keeps the terminal.
  void background() { command('b'); }

  // The shell's kill %1: the signal, then SIGCONT in case the job is
  // stopped, both to the job's process group.
  void killJob(int sig);

  void hangUp();

  // The inner shell of a nestedShell job exits, as after "exit" at its
  // prompt; its jobs are left running.
  void exitShell();

  // Reads until the output contains text; output comes in pieces.
  ::testing::AssertionResult readUntil(std::string_view text);

  // The program shows nothing for ms milliseconds.
  ::testing::AssertionResult staysQuiet(int ms);

  // Waits until the terminal neither echoes nor edits lines, the mode the
  // program reads its key in.
  ::testing::AssertionResult keyModeOn();

  // The program's next change of state: a stop or its end. After its end,
  // reads what is left on the terminal.
  ::testing::AssertionResult nextStatus(int* status);

  // The program neither stops nor ends for ms milliseconds.
  ::testing::AssertionResult keepsRunning(int ms);

  // The program's CPU time so far, user and system, in clock ticks.
  long cpuTicks() const;

 private:
  [[noreturn]] static void runShell(int statusFd, int goFd, int commandFd,
                                    char* const argv[], JobOptions options);
  static pid_t startDetached(int goFd, char* const argv[],
                             JobOptions options);
  [[noreturn]] static void runOuterShell(int statusFd, int goFd,
                                         int commandFd, char* const argv[],
                                         JobOptions options);
  static int obey(int commandFd, pid_t program, bool* stopped);
  [[noreturn]] static void runProgram(int goFd, char* const argv[],
                                      JobOptions options);
  bool waitForDetached(int* status);
  void command(char c);
  bool readSome(TestClock::time_point deadline);

  pid_t shell_ = -1;
  pid_t program_ = -1;
  int master_ = -1;
  int statusFd_ = -1;   // wait statuses of the program, from the shell
  int goFd_ = -1;       // the program starts once a byte arrives here
  int commandFd_ = -1;  // fg and bg, to the shell
  // The program is this process's child, or will be once its parent has
  // ended, and this process waits for it itself.
  bool detached_ = false;
  bool ended_ = false;
  termios initial_ = {};
  std::string output_;  // as the terminal sent it, CR LF line ends
};

// Every pause test forks: a stand-in shell, the program, or both.
// qemu-i386 (7.2) never runs the child of a fork(); it hangs before its
// first instruction. posix_spawn, which the other tests use, works there.
bool forkedChildrenRun();

class ForkingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!forkedChildrenRun()) {
      GTEST_SKIP() << "qemu-i386 does not run the children of fork()";
    }
  }
};

template <typename Param>
class ForkingTestWith : public ForkingTest,
                        public ::testing::WithParamInterface<Param> {};

// A program that dies of a signal that dumps core (Ctrl+\) makes qemu-user
// write a line of its own to the terminal, "qemu: uncaught target signal 3
// (Quit) - core dumped"; this is the text without it.
std::string withoutEmulatorLine(std::string text);

}  // namespace numora

#endif  // NUMORA_TESTS_TERMINAL_JOB_H_

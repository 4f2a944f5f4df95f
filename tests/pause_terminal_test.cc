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

namespace numora {
namespace {

using ::testing::AssertionFailure;
using ::testing::AssertionResult;
using ::testing::AssertionSuccess;
using Clock = std::chrono::steady_clock;

// Every wait for the program gives up after this long, so that a program
// that hangs fails its test instead of stalling the suite. Generous: only a
// hang should ever reach it, however loaded the machine.
constexpr std::chrono::milliseconds kDeadline{10000};
// How long a program in a pause must stay silent to count as waiting.
constexpr int kQuietMs = 300;
// CPU ticks (1/100 s) a waiting program may use while it is watched for
// kQuietMs. One that polled the keyboard would use nearly all 30 of them.
constexpr long kIdleTicks = 10;
// How often the terminal's settings are looked at while the program is
// expected to change them.
constexpr std::chrono::milliseconds kSettingsPollStep{5};

// Seed 1, three rounds: what the terminal shows up to the first pause.
constexpr std::string_view kFirstRound =
    "\nDrawing round number 1\n32\n21\n20\n11\n11\n4\n9\n\n";

struct Program {
  const char* name;
  const char* path;
};

void PrintTo(const Program& p, std::ostream* os) { *os << p.name; }

const Program kPrograms[] = {
    {"Dynamic", NUMORA_DYNAMIC_PATH},
    {"Static", NUMORA_STATIC_PATH},
};

int remainingMs(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      deadline - Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Waits until fd is readable; false when the deadline passes first.
bool readable(int fd, Clock::time_point deadline) {
  for (;;) {
    struct pollfd p = {fd, POLLIN, 0};
    const int ready = poll(&p, 1, remainingMs(deadline));
    if (ready < 0 && errno == EINTR) continue;
    return ready > 0;
  }
}

// The terminal turns each newline into CR LF; the program writes no CR.
std::string withoutCarriageReturns(std::string_view text) {
  std::string plain;
  for (char c : text) {
    if (c != '\r') plain += c;
  }
  return plain;
}

std::string describeStatus(int status) {
  std::ostringstream s;
  if (WIFEXITED(status)) s << "exited with " << WEXITSTATUS(status);
  if (WIFSIGNALED(status)) s << "killed by " << strsignal(WTERMSIG(status));
  if (WIFSTOPPED(status)) s << "stopped by " << strsignal(WSTOPSIG(status));
  return s.str();
}

AssertionResult sameSettings(const termios& now, const termios& before) {
  if (now.c_iflag == before.c_iflag && now.c_oflag == before.c_oflag &&
      now.c_cflag == before.c_cflag && now.c_lflag == before.c_lflag &&
      std::memcmp(now.c_cc, before.c_cc, sizeof now.c_cc) == 0) {
    return AssertionSuccess();
  }
  return AssertionFailure()
         << std::hex << "settings not restored: lflag " << now.c_lflag
         << " was " << before.c_lflag << ", iflag " << now.c_iflag << " was "
         << before.c_iflag << ", VMIN " << int{now.c_cc[VMIN]} << " was "
         << int{before.c_cc[VMIN]};
}

std::vector<char*> argumentVector(std::vector<std::string>& words) {
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  return argv;
}

// What a run without any terminal wrote, stdout and stderr together.
struct PlainRun {
  bool ended = false;  // false: it was still running at the deadline
  int status = 0;
  std::string output;
};

// Runs the program in a session of its own with no controlling terminal,
// input from /dev/null and output to a pipe, as a daemon or a job started
// by cron would.
PlainRun runWithoutTerminal(const char* path, std::vector<std::string> args) {
  const std::vector<std::string> command = programWords(path);
  args.insert(args.begin(), command.begin(), command.end());
  const std::vector<char*> argv = argumentVector(args);
  PlainRun run;
  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) return run;
  const pid_t pid = fork();
  if (pid == 0) {
    setsid();
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    dup2(out[1], STDERR_FILENO);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(out[1]);
  const Clock::time_point deadline = Clock::now() + kDeadline;
  for (;;) {
    if (!readable(out[0], deadline)) break;
    char buffer[4096];
    const ssize_t n = read(out[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      run.ended = true;
      break;
    }
    run.output.append(buffer, static_cast<size_t>(n));
  }
  close(out[0]);
  if (!run.ended) kill(pid, SIGKILL);
  waitpid(pid, &run.status, 0);
  return run;
}

// What precedes marker in text; all of it when marker is not there.
std::string upTo(const std::string& text, std::string_view marker) {
  return text.substr(0, text.find(marker));
}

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

  ~TerminalJob() {
    if (!ended_) {
      if (program_ > 0) kill(program_, SIGKILL);
      if (shell_ > 0) kill(shell_, SIGKILL);
    }
    if (shell_ > 0) waitpid(shell_, nullptr, 0);
    for (int fd : {master_, statusFd_, goFd_, commandFd_}) {
      if (fd >= 0) close(fd);
    }
  }

  AssertionResult start(const char* path, std::vector<std::string> args,
                        JobOptions options = {}) {
    const std::vector<std::string> command = programWords(path);
    args.insert(args.begin(), command.begin(), command.end());
    const std::vector<char*> argv = argumentVector(args);
    int status[2];
    int go[2];
    int commands[2];
    if (pipe2(status, O_CLOEXEC) != 0 || pipe2(go, O_CLOEXEC) != 0 ||
        pipe2(commands, O_CLOEXEC) != 0) {
      return AssertionFailure() << "pipe: " << std::strerror(errno);
    }
    shell_ = forkpty(&master_, nullptr, nullptr, nullptr);
    if (shell_ < 0) return AssertionFailure() << "forkpty: " << strerror(errno);
    if (shell_ == 0) {
      close(status[0]);
      close(go[1]);
      close(commands[1]);
      runShell(status[1], go[0], commands[0], argv.data(), options);
    }
    fcntl(master_, F_SETFD, FD_CLOEXEC);
    close(status[1]);
    close(go[0]);
    close(commands[0]);
    statusFd_ = status[0];
    goFd_ = go[1];
    commandFd_ = commands[1];
    if (!readExactly(statusFd_, &program_, sizeof program_)) {
      program_ = -1;
      return AssertionFailure() << "the job was not set up";
    }
    // The program waits for this before it starts, so these are the
    // settings it found.
    if (tcgetattr(master_, &initial_) != 0) {
      return AssertionFailure() << "tcgetattr: " << std::strerror(errno);
    }
    const char goByte = 1;
    if (write(goFd_, &goByte, 1) != 1) return AssertionFailure() << "go";
    close(goFd_);
    goFd_ = -1;
    return AssertionSuccess();
  }

  pid_t pid() const { return program_; }
  const termios& initialSettings() const { return initial_; }

  termios settings() const {
    termios t = {};
    tcgetattr(master_, &t);
    return t;
  }

  // Everything the terminal showed so far, with plain newlines.
  std::string output() const { return withoutCarriageReturns(output_); }

  void send(std::string_view keys) {
    ASSERT_EQ(write(master_, keys.data(), keys.size()),
              static_cast<ssize_t>(keys.size()));
  }

  void restoreSettings() { tcsetattr(master_, TCSANOW, &initial_); }

  // The shell's fg: the job gets the terminal and is continued.
  void foreground() { command('f'); }
  // The shell's bg: the job is continued and the shell keeps the terminal.
  void background() { command('b'); }

  // The shell's kill %1: the signal, then SIGCONT in case the job is
  // stopped, both to the job's process group.
  void killJob(int sig) {
    ASSERT_EQ(kill(-program_, sig), 0);
    ASSERT_EQ(kill(-program_, SIGCONT), 0);
  }

  void hangUp() {
    close(master_);
    master_ = -1;
  }

  // Reads until the output contains text; output comes in pieces.
  AssertionResult readUntil(std::string_view text) {
    const Clock::time_point deadline = Clock::now() + kDeadline;
    while (output().find(text) == std::string::npos) {
      if (!readSome(deadline)) {
        return AssertionFailure()
               << "waited in vain for \"" << text
               << "\"; the terminal showed \"" << output() << "\"";
      }
    }
    return AssertionSuccess();
  }

  // The program shows nothing for ms milliseconds.
  AssertionResult staysQuiet(int ms) {
    const size_t before = output_.size();
    readSome(Clock::now() + std::chrono::milliseconds(ms));
    if (output_.size() == before) return AssertionSuccess();
    return AssertionFailure()
           << "did not wait; went on with \""
           << withoutCarriageReturns(output_.substr(before)) << "\"";
  }

  // Waits until the terminal neither echoes nor edits lines, the mode the
  // program reads its key in.
  AssertionResult keyModeOn() {
    const Clock::time_point deadline = Clock::now() + kDeadline;
    for (;;) {
      const tcflag_t lflag = settings().c_lflag;
      if ((lflag & (ECHO | ICANON)) == 0) return AssertionSuccess();
      if (Clock::now() > deadline) {
        return AssertionFailure() << "the terminal still echoes or edits "
                                     "lines; lflag "
                                  << std::hex << lflag;
      }
      std::this_thread::sleep_for(kSettingsPollStep);
    }
  }

  // The program's next change of state: a stop or its end. After its end,
  // reads what is left on the terminal.
  AssertionResult nextStatus(int* status) {
    if (!readExactly(statusFd_, status, sizeof *status)) {
      return AssertionFailure() << "the program neither stopped nor ended; "
                                   "the terminal showed \""
                                << output() << "\"";
    }
    if (WIFSTOPPED(*status)) return AssertionSuccess();
    ended_ = true;
    const Clock::time_point deadline = Clock::now() + kDeadline;
    while (master_ >= 0 && readSome(deadline)) {
    }
    return AssertionSuccess();
  }

  // The program neither stops nor ends for ms milliseconds.
  AssertionResult keepsRunning(int ms) {
    if (!readable(statusFd_, Clock::now() + std::chrono::milliseconds(ms))) {
      return AssertionSuccess();
    }
    int status = 0;
    readExactly(statusFd_, &status, sizeof status);
    return AssertionFailure() << "the job was " << describeStatus(status);
  }

  // The program's CPU time so far, user and system, in clock ticks.
  long cpuTicks() const {
    std::ifstream file("/proc/" + std::to_string(program_) + "/stat");
    std::string stat;
    std::getline(file, stat);
    // The fields after the command name, which is in parentheses and may
    // hold spaces: state is the first, utime the 12th and stime the 13th.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string skipped;
    for (int i = 0; i < 11; ++i) fields >> skipped;
    long user = 0;
    long system = 0;
    fields >> user >> system;
    return user + system;
  }

 private:
  // The shell's part, in the child of forkpty: session leader, with the
  // terminal as its controlling terminal and standard streams.
  [[noreturn]] static void runShell(int statusFd, int goFd, int commandFd,
                                    char* const argv[], JobOptions options) {
    const pid_t program = fork();
    if (program < 0) _exit(127);
    if (program == 0) runProgram(goFd, argv, options);
    // It must outlive a hang-up to report how the program took it.
    signal(SIGHUP, SIG_IGN);
    // It hands the terminal over while in the background, as shells do.
    signal(SIGTTOU, SIG_IGN);
    if (!options.orphaned) {
      setpgid(program, program);
      if (!options.background) tcsetpgrp(STDIN_FILENO, program);
    }
    if (write(statusFd, &program, sizeof program) != sizeof program) {
      _exit(127);
    }
    // SIGCHLD is held back except while the shell sleeps, so that a change
    // of the program's state between two looks always ends the sleep.
    struct sigaction wake = {};
    wake.sa_handler = [](int) {};
    sigaction(SIGCHLD, &wake, nullptr);
    sigset_t childSignal;
    sigemptyset(&childSignal);
    sigaddset(&childSignal, SIGCHLD);
    sigset_t sleeping;
    sigprocmask(SIG_BLOCK, &childSignal, &sleeping);
    sigdelset(&sleeping, SIGCHLD);
    bool stopped = false;
    for (;;) {
      int status;
      const pid_t changed = waitpid(program, &status, WNOHANG | WUNTRACED);
      if (changed < 0) _exit(127);
      if (changed > 0) {
        stopped = WIFSTOPPED(status);
        if (stopped && !options.orphaned) tcsetpgrp(STDIN_FILENO, getpgrp());
        if (write(statusFd, &status, sizeof status) != sizeof status) {
          _exit(127);
        }
        if (!WIFSTOPPED(status)) _exit(0);
        continue;
      }
      struct pollfd p = {commandFd, POLLIN, 0};
      if (ppoll(&p, 1, nullptr, &sleeping) > 0) {
        commandFd = obey(commandFd, program, &stopped);
      }
    }
  }

  // Carries out one command of the test; returns the descriptor to read the
  // next one from, -1 once the test has no more to say.
  static int obey(int commandFd, pid_t program, bool* stopped) {
    char command;
    if (read(commandFd, &command, 1) != 1) return -1;
    if (command == 'f') tcsetpgrp(STDIN_FILENO, program);
    if (*stopped) kill(-program, SIGCONT);
    *stopped = false;
    return commandFd;
  }

  [[noreturn]] static void runProgram(int goFd, char* const argv[],
                                      JobOptions options) {
    if (!options.orphaned) setpgid(0, 0);
    // Whatever the test runner ignores or blocks, the program meets the
    // signals as an interactive shell leaves them.
    for (int sig :
         {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGTSTP, SIGTTIN, SIGTTOU}) {
      signal(sig, SIG_DFL);
    }
    if (options.hangupIgnored) signal(SIGHUP, SIG_IGN);
    if (options.ignoredSignal != 0) signal(options.ignoredSignal, SIG_IGN);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    const rlimit noCore = {0, 0};  // Ctrl+\ would leave a core file
    setrlimit(RLIMIT_CORE, &noCore);
    if (options.inputRedirected) {
      const int null = open("/dev/null", O_RDONLY);
      dup2(null, STDIN_FILENO);
      close(null);
    }
    if (options.outputPath != nullptr) {
      const int file =
          open(options.outputPath, O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (file < 0) _exit(127);
      dup2(file, STDOUT_FILENO);
      close(file);
    }
    char go;
    if (read(goFd, &go, 1) != 1) _exit(127);
    execv(argv[0], argv);
    _exit(127);
  }

  bool readExactly(int fd, void* data, size_t size) {
    const Clock::time_point deadline = Clock::now() + kDeadline;
    char* at = static_cast<char*>(data);
    while (size > 0) {
      if (!readable(fd, deadline)) return false;
      const ssize_t n = read(fd, at, size);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      at += n;
      size -= static_cast<size_t>(n);
    }
    return true;
  }

  void command(char c) { ASSERT_EQ(write(commandFd_, &c, 1), 1); }

  // Adds what the terminal shows next to the output; false at the deadline
  // or once the terminal is gone (EIO when nothing holds it open any more).
  bool readSome(Clock::time_point deadline) {
    for (;;) {
      if (!readable(master_, deadline)) return false;
      char buffer[4096];
      const ssize_t n = read(master_, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      output_.append(buffer, static_cast<size_t>(n));
      return true;
    }
  }

  pid_t shell_ = -1;
  pid_t program_ = -1;
  int master_ = -1;
  int statusFd_ = -1;   // wait statuses of the program, from the shell
  int goFd_ = -1;       // the program starts once a byte arrives here
  int commandFd_ = -1;  // fg and bg, to the shell
  bool ended_ = false;
  termios initial_ = {};
  std::string output_;  // as the terminal sent it, CR LF line ends
};

// Every test here forks: a stand-in shell, the program, or both.
// qemu-i386 (7.2) never runs the child of a fork(); it hangs before its
// first instruction. posix_spawn, which the other tests use, works there.
bool forkedChildrenRun() {
#if defined(__i386__)
  return !underEmulator();
#else
  return true;
#endif
}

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
// (Quit) - core dumped"; the rest is the program's.
std::string withoutEmulatorLine(std::string text) {
  const size_t at = text.find("qemu: uncaught target signal");
  if (!underEmulator() || at == std::string::npos) return text;
  const size_t end = text.find('\n', at);
  text.erase(at, end == std::string::npos ? end : end + 1 - at);
  return text;
}

// The output of the same run without the pause: with it, the terminal must
// show exactly this, no key echoed and no prompt.
std::string unpausedOutput(const char* path, std::vector<std::string> args) {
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
    ::testing::Values(TerminalCase{"Dynamic", NUMORA_DYNAMIC_PATH, false},
                      TerminalCase{"Static", NUMORA_STATIC_PATH, false},
                      TerminalCase{"InputRedirected", NUMORA_DYNAMIC_PATH,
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
void interruptFirstPause(TerminalJob& job, const char* program,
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
    : public ForkingTestWith<std::tuple<Program, EndingCase>> {};

// A signal that ends the program during the pause ends it as usual, and
// the terminal gets its settings back.
TEST_P(TerminalPauseEnding, RestoresTheTerminal) {
  const auto& [program, ending] = GetParam();
  if (underEmulator() && ending.killWith == SIGRTMAX) {
    GTEST_SKIP() << "qemu-user keeps the last real-time signal for itself";
  }
  TerminalJob job;
  ASSERT_NO_FATAL_FAILURE(interruptFirstPause(
      job, program.path, {"-s1", "-r3", "/p"}, ending.key, ending.killWith));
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
                         ::testing::Combine(::testing::ValuesIn(kPrograms),
                                            ::testing::ValuesIn(kEndings)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  std::get<1>(info.param).name;
                         });

struct StopCase {
  const char* name;
  const char* key;  // typed on the terminal, or
  int stopsWith;    // sent by kill when no key is typed
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class TerminalPauseStop
    : public ForkingTestWith<std::tuple<Program, StopCase>> {};

// A stopped pause leaves the shell a sane terminal; brought back with fg, it
// takes the terminal again and still waits for its key.
TEST_P(TerminalPauseStop, ContinuingResumesTheWait) {
  const auto& [program, stop] = GetParam();
  const std::string expected = unpausedOutput(program.path, {"-s1", "-r2"});
  TerminalJob job;
  ASSERT_NO_FATAL_FAILURE(interruptFirstPause(
      job, program.path, {"-s1", "-r2", "/p"}, stop.key, stop.stopsWith));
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
    ::testing::Combine(::testing::ValuesIn(kPrograms),
                       ::testing::Values(StopCase{"CtrlZ", "\x1a", SIGTSTP},
                                         StopCase{"Stop", nullptr, SIGSTOP})),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) +
             std::get<1>(info.param).name;
    });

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
    : public ForkingTestWith<std::tuple<Program, KillCase>> {};

// kill %1 ends a job stopped in its pause, and the shell keeps a sane
// terminal.
TEST_P(JobStoppedAtPause, EndsOnKill) {
  const auto& [program, c] = GetParam();
  TerminalJob job;
  ASSERT_NO_FATAL_FAILURE(interruptFirstPause(
      job, program.path, {"-s1", "-r3", "/p"}, c.key, c.stopsWith));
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
        ::testing::ValuesIn(kPrograms),
        ::testing::Values(
            KillCase{"CtrlZThenTerm", "\x1a", SIGTSTP, SIGTERM},
            KillCase{"CtrlZThenHangup", "\x1a", SIGTSTP, SIGHUP},
            KillCase{"CtrlZThenInterrupt", "\x1a", SIGTSTP, SIGINT},
            KillCase{"StopThenTerm", nullptr, SIGSTOP, SIGTERM})),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) +
             std::get<1>(info.param).name;
    });

class JobInBackground : public ForkingTestWith<Program> {};

// Ctrl+Z in the pause, then bg: the job goes on in the background without
// the terminal, and neither stops again nor goes past its pause; fg gives
// it the terminal and the pause its key.
TEST_P(JobInBackground, WaitsForFgAfterCtrlZInThePause) {
  const std::string expected = unpausedOutput(GetParam().path, {"-s1", "-r2"});
  TerminalJob job;
  ASSERT_NO_FATAL_FAILURE(interruptFirstPause(
      job, GetParam().path, {"-s1", "-r2", "/p"}, "\x1a", SIGTSTP));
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

// Ctrl+Z in the middle of a round, then bg: the job stops once its pause
// needs the terminal, and after fg the pause waits for its key.
TEST_P(JobInBackground, PauseWaitsAfterCtrlZInARoundThenBgThenFg) {
  // A round far larger than the terminal holds: the program is still
  // writing it when Ctrl+Z arrives.
  const std::string expected =
      unpausedOutput(GetParam().path, {"-s1", "-r2", "-n32767"});
  const size_t split = expected.find("Drawing round number 2");
  const std::string secondRound = expected.substr(split);
  // The last numbers of the first round and its blank line.
  const std::string endOfFirstRound = expected.substr(split - 40, 40);
  TerminalJob job;
  ASSERT_TRUE(job.start(GetParam().path, {"-s1", "-r2", "-n32767", "/p"}));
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
                         ::testing::ValuesIn(kPrograms), [](const auto& info) {
                           return std::string(info.param.name);
                         });

struct StartCase {
  const char* name;
  bool outputToFile;  // numora ... > draws.txt &
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class JobStartedInBackground
    : public ForkingTestWith<std::tuple<Program, StartCase>> {};

std::string fileContents(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file),
          std::istreambuf_iterator<char>()};
}

// numora /p &: the job stops when its pause needs the terminal, leaving the
// terminal alone; after fg the pause waits for its key.
TEST_P(JobStartedInBackground, PauseWaitsAfterFg) {
  const auto& [program, start] = GetParam();
  const std::string expected = unpausedOutput(program.path, {"-s1", "-r2"});
  const std::string path = ::testing::TempDir() + "numora-draws-" +
                           std::to_string(getpid()) + ".txt";
  TerminalJob job;
  ASSERT_TRUE(job.start(
      program.path, {"-s1", "-r2", "/p"},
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
    ::testing::Combine(::testing::ValuesIn(kPrograms),
                       ::testing::Values(StartCase{"ToTerminal", false},
                                         StartCase{"ToFile", true})),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) +
             std::get<1>(info.param).name;
    });

class PauseWithoutTerminal : public ForkingTestWith<Program> {};

TEST_P(PauseWithoutTerminal, DoesNotWait) {
  const std::string expected = unpausedOutput(GetParam().path, {"-s1", "-r3"});
  const PlainRun run =
      runWithoutTerminal(GetParam().path, {"-s1", "-r3", "/p"});
  ASSERT_TRUE(run.ended) << "waited with no terminal to read";
  EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0)
      << describeStatus(run.status);
  EXPECT_EQ(run.output, expected);
}

INSTANTIATE_TEST_SUITE_P(Programs, PauseWithoutTerminal,
                         ::testing::ValuesIn(kPrograms), [](const auto& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace numora

#include "tests/terminal_job.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/built_program.h"

namespace numora {

using ::testing::AssertionFailure;
using ::testing::AssertionResult;
using ::testing::AssertionSuccess;

namespace {

// How often the terminal's settings, or a detached program's state, are
// looked at while they are expected to change.
constexpr std::chrono::milliseconds kPollStep{5};

int remainingMs(TestClock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      deadline - TestClock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Waits until fd is readable; false when the deadline passes first.
bool readable(int fd, TestClock::time_point deadline) {
  for (;;) {
    struct pollfd p = {fd, POLLIN, 0};
    const int ready = poll(&p, 1, remainingMs(deadline));
    if (ready < 0 && errno == EINTR) continue;
    return ready > 0;
  }
}

bool readExactly(int fd, void* data, size_t size) {
  const TestClock::time_point deadline = TestClock::now() + kDeadline;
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

std::vector<char*> argumentVector(std::vector<std::string>& words) {
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  return argv;
}

}  // namespace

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

PlainRun runWithoutTerminal(const std::string& path,
                            std::vector<std::string> args) {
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
  const TestClock::time_point deadline = TestClock::now() + kDeadline;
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

TerminalJob::~TerminalJob() {
  if (!ended_) {
    if (program_ > 0) kill(program_, SIGKILL);
    if (detached_ && program_ > 0) waitpid(program_, nullptr, 0);
    if (shell_ > 0) kill(shell_, SIGKILL);
  }
  if (shell_ > 0) waitpid(shell_, nullptr, 0);
  for (int fd : {master_, statusFd_, goFd_, commandFd_}) {
    if (fd >= 0) close(fd);
  }
}

AssertionResult TerminalJob::start(const std::string& path,
                                   std::vector<std::string> args,
                                   JobOptions options) {
  const std::vector<std::string> command = programWords(path);
  args.insert(args.begin(), command.begin(), command.end());
  const std::vector<char*> argv = argumentVector(args);
  detached_ = options.detached;
  if ((options.detached || options.nestedShell) &&
      prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0) {
    return AssertionFailure() << "prctl: " << std::strerror(errno);
  }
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
    if (options.nestedShell) {
      runOuterShell(status[1], go[0], commands[0], argv.data(), options);
    }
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

termios TerminalJob::settings() const {
  termios t = {};
  tcgetattr(master_, &t);
  return t;
}

void TerminalJob::send(std::string_view keys) {
  ASSERT_EQ(write(master_, keys.data(), keys.size()),
            static_cast<ssize_t>(keys.size()));
}

void TerminalJob::restoreSettings() { tcsetattr(master_, TCSANOW, &initial_); }

void TerminalJob::killJob(int sig) {
  ASSERT_EQ(kill(-program_, sig), 0);
  ASSERT_EQ(kill(-program_, SIGCONT), 0);
}

void TerminalJob::hangUp() {
  close(master_);
  master_ = -1;
}

void TerminalJob::exitShell() {
  command('x');
  detached_ = true;
}

AssertionResult TerminalJob::readUntil(std::string_view text) {
  const TestClock::time_point deadline = TestClock::now() + kDeadline;
  while (output().find(text) == std::string::npos) {
    if (!readSome(deadline)) {
      return AssertionFailure()
             << "waited in vain for \"" << text
             << "\"; the terminal showed \"" << output() << "\"";
    }
  }
  return AssertionSuccess();
}

AssertionResult TerminalJob::staysQuiet(int ms) {
  const size_t before = output_.size();
  readSome(TestClock::now() + std::chrono::milliseconds(ms));
  if (output_.size() == before) return AssertionSuccess();
  return AssertionFailure()
         << "did not wait; went on with \""
         << withoutCarriageReturns(output_.substr(before)) << "\"";
}

AssertionResult TerminalJob::keyModeOn() {
  const TestClock::time_point deadline = TestClock::now() + kDeadline;
  for (;;) {
    const tcflag_t lflag = settings().c_lflag;
    if ((lflag & (ECHO | ICANON)) == 0) return AssertionSuccess();
    if (TestClock::now() > deadline) {
      return AssertionFailure() << "the terminal still echoes or edits "
                                   "lines; lflag "
                                << std::hex << lflag;
    }
    std::this_thread::sleep_for(kPollStep);
  }
}

AssertionResult TerminalJob::nextStatus(int* status) {
  const bool changed = detached_
                           ? waitForDetached(status)
                           : readExactly(statusFd_, status, sizeof *status);
  if (!changed) {
    while (readSome(TestClock::now())) {
    }
    return AssertionFailure() << "the program neither stopped nor ended; "
                                 "the terminal showed \""
                              << output() << "\"";
  }
  if (WIFSTOPPED(*status)) return AssertionSuccess();
  ended_ = true;
  if (detached_) {
    // The shell stays at its prompt; ended, it leaves nothing holding the
    // terminal open, so that what the program wrote can be read to the end.
    kill(shell_, SIGKILL);
    waitpid(shell_, nullptr, 0);
    shell_ = -1;
  }
  const TestClock::time_point deadline = TestClock::now() + kDeadline;
  while (master_ >= 0 && readSome(deadline)) {
  }
  return AssertionSuccess();
}

AssertionResult TerminalJob::keepsRunning(int ms) {
  if (!readable(statusFd_, TestClock::now() + std::chrono::milliseconds(ms))) {
    return AssertionSuccess();
  }
  int status = 0;
  readExactly(statusFd_, &status, sizeof status);
  return AssertionFailure() << "the job was " << describeStatus(status);
}

long TerminalJob::cpuTicks() const {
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

// The shell's part, in the child of forkpty: session leader, with the
// terminal as its controlling terminal and standard streams.
void TerminalJob::runShell(int statusFd, int goFd, int commandFd,
                           char* const argv[], JobOptions options) {
  // It must outlive a hang-up to report how the program took it.
  signal(SIGHUP, SIG_IGN);
  // It hands the terminal over while in the background, as shells do.
  signal(SIGTTOU, SIG_IGN);
  if (options.detached) {
    const pid_t program = startDetached(goFd, argv, options);
    if (write(statusFd, &program, sizeof program) != sizeof program) {
      _exit(127);
    }
    for (;;) pause();  // at its prompt, keeping the terminal
  }
  const pid_t program = fork();
  if (program < 0) _exit(127);
  if (program == 0) runProgram(goFd, argv, options);
  if (!options.orphaned && !options.newSession) {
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

// The outer shell: it starts the inner one as its foreground job and then
// stays, keeping the terminal open after the inner one has gone.
void TerminalJob::runOuterShell(int statusFd, int goFd, int commandFd,
                                char* const argv[], JobOptions options) {
  signal(SIGHUP, SIG_IGN);
  signal(SIGTTOU, SIG_IGN);
  const pid_t inner = fork();
  if (inner < 0) _exit(127);
  if (inner == 0) {
    setpgid(0, 0);
    tcsetpgrp(STDIN_FILENO, getpgrp());
    runShell(statusFd, goFd, commandFd, argv, options);
  }
  close(statusFd);
  close(commandFd);
  waitpid(inner, nullptr, 0);
  for (;;) pause();
}

// As sh -c 'numora &': a child that starts the program and ends at once.
// Returns the program's process id once that child has ended, so that the
// program starts already orphaned.
pid_t TerminalJob::startDetached(int goFd, char* const argv[],
                                 JobOptions options) {
  int handOver[2];
  if (pipe2(handOver, O_CLOEXEC) != 0) _exit(127);
  const pid_t middle = fork();
  if (middle < 0) _exit(127);
  if (middle == 0) {
    const pid_t program = fork();
    if (program == 0) runProgram(goFd, argv, options);
    if (write(handOver[1], &program, sizeof program) != sizeof program) {
      _exit(127);
    }
    _exit(0);
  }
  close(handOver[1]);
  pid_t program = -1;
  if (read(handOver[0], &program, sizeof program) != sizeof program) {
    _exit(127);
  }
  waitpid(middle, nullptr, 0);
  return program;
}

// Carries out one command of the test; returns the descriptor to read the
// next one from, -1 once the test has no more to say.
int TerminalJob::obey(int commandFd, pid_t program, bool* stopped) {
  char command;
  if (read(commandFd, &command, 1) != 1) return -1;
  if (command == 'x') _exit(0);
  if (command == 'f') tcsetpgrp(STDIN_FILENO, program);
  if (*stopped) kill(-program, SIGCONT);
  *stopped = false;
  return commandFd;
}

void TerminalJob::runProgram(int goFd, char* const argv[],
                             JobOptions options) {
  if (options.newSession) {
    setsid();
  } else if (!options.orphaned) {
    setpgid(0, 0);
  }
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

// The detached program is this process's child once its parent has ended:
// it waits for it itself, as no shell would.
bool TerminalJob::waitForDetached(int* status) {
  const TestClock::time_point deadline = TestClock::now() + kDeadline;
  for (;;) {
    const pid_t changed = waitpid(program_, status, WNOHANG | WUNTRACED);
    if (changed == program_) return true;
    // Not yet this process's child: its parent is still ending.
    if ((changed < 0 && errno != ECHILD) || TestClock::now() > deadline) {
      return false;
    }
    std::this_thread::sleep_for(kPollStep);
  }
}

void TerminalJob::command(char c) { ASSERT_EQ(write(commandFd_, &c, 1), 1); }

// Adds what the terminal shows next to the output; false at the deadline
// or once the terminal is gone (EIO when nothing holds it open any more).
bool TerminalJob::readSome(TestClock::time_point deadline) {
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

bool forkedChildrenRun() {
#if defined(__i386__)
  return !underEmulator();
#else
  return true;
#endif
}

std::string withoutEmulatorLine(std::string text) {
  const size_t at = text.find("qemu: uncaught target signal");
  if (!underEmulator() || at == std::string::npos) return text;
  const size_t end = text.find('\n', at);
  text.erase(at, end == std::string::npos ? end : end + 1 - at);
  return text;
}

}  // namespace numora

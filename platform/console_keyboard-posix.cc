#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>

#include "platform/console_keyboard.h"
#include "platform/terminal_key.h"

namespace numora {
namespace {

// How often a wait in the background looks whether it has the terminal
// again. No signal need say so: bash's fg continues only a stopped job, not
// one running in the background. Seldom enough to cost nothing, often
// enough that the key pressed after fg finds the pause waiting for it.
constexpr struct timespec kForegroundCheck = {0, 100'000'000};  // 0.1 s

// What the signal handlers share with the wait. The wait writes savedMode
// only while keyModeOn is false, and the handlers read it only while it is
// true.
int waitFd = -1;
struct termios savedMode;            // the terminal's settings before the wait
std::atomic<bool> keyModeOn{false};  // the wait may have the terminal
static_assert(std::atomic<bool>::is_always_lock_free,
              "a handler reads it, which only a lock-free atomic allows");
sigset_t handledSignals;  // blocked in every handler, so none races another
struct sigaction previousActions[NSIG];  // restored after the wait

// The signals that end the program unless caught, and may be caught: the
// terminal goes back to its settings before the program ends by them.
constexpr int kEndingSignals[] = {
    SIGHUP,    SIGINT,  SIGQUIT,   SIGILL,  SIGTRAP, SIGABRT, SIGBUS,
    SIGFPE,    SIGUSR1, SIGSEGV,   SIGUSR2, SIGPIPE, SIGALRM, SIGTERM,
    SIGXCPU,   SIGXFSZ, SIGVTALRM, SIGPROF, SIGSYS,
#ifdef SIGPOLL
    SIGPOLL,
#elif defined(SIGIO)
    SIGIO,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGEMT
    SIGEMT,
#endif
};

// Calls visit for every signal the wait handles: stopping, going on, and
// all that end the program, real-time signals included.
template <typename Visit>
void forEachHandledSignal(Visit visit) {
  visit(SIGTSTP);
  visit(SIGCONT);
  for (int sig : kEndingSignals) visit(sig);
#ifdef SIGRTMIN
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) visit(sig);
#endif
}

// Whether this process's group has the terminal, which must be the
// controlling one: only then does the terminal take settings from it
// without stopping it. A terminal that is not the controlling one, or no
// longer is after a hang-up, has no foreground for this process at all.
bool inForeground(int fd) {
  const pid_t owner = tcgetpgrp(fd);
  return owner >= 0 && owner == getpgrp();
}

// Gives the terminal its settings back if the wait had taken it. From the
// background it leaves the terminal alone: the shell has it, with its own
// settings, and a change would stop the program (SIGTTOU).
void giveBackTerminal() {
  if (keyModeOn && inForeground(waitFd)) {
    while (tcsetattr(waitFd, TCSANOW, &savedMode) != 0 && errno == EINTR) {
    }
  }
  keyModeOn = false;
}

// Plain sigaction, which unlike signal() may be called from a handler.
void setHandler(int sig, void (*handler)(int)) {
  struct sigaction action = {};
  action.sa_handler = handler;
  action.sa_mask = handledSignals;
  sigaction(sig, &action, nullptr);
}

// A signal that ends the program: give the terminal back, then die of the
// same signal so the parent sees the usual status.
void onEndingSignal(int sig) {
  giveBackTerminal();
  setHandler(sig, SIG_DFL);
  raise(sig);  // delivered as soon as the handler returns
}

// Ctrl+Z: give the terminal back and stop. The wait takes the terminal again
// once it is continued, and only in the foreground.
void onStopSignal(int) {
  const int savedErrno = errno;
  giveBackTerminal();
  setHandler(SIGTSTP, SIG_DFL);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  // Stops here until the shell continues us. In an orphaned process group,
  // where no shell could, the system drops the signal and the wait goes on.
  raise(SIGTSTP);
  setHandler(SIGTSTP, onStopSignal);
  errno = savedErrno;
}

// Going on after any stop: caught only so that the wait wakes up and looks
// at the terminal again.
void onContinueSignal(int) {}

using Handler = void (*)(int);

Handler handlerFor(int sig) {
  if (sig == SIGTSTP) return onStopSignal;
  if (sig == SIGCONT) return onContinueSignal;
  return onEndingSignal;
}

// The handlers of a wait, with SIGTSTP and SIGCONT held back except while
// the wait sleeps (waitMask), so that a stop never comes between a look at
// the terminal and the change it decides. Handlers are installed only for
// the signals the user has not chosen to ignore. On leaving, the terminal
// gets its settings back and the program its previous handling.
class WaitSignals {
 public:
  explicit WaitSignals(int fd) {
    waitFd = fd;
    keyModeOn = false;
    sigemptyset(&handledSignals);
    forEachHandledSignal([](int sig) { sigaddset(&handledSignals, sig); });
    sigset_t stopAndGo;
    sigemptyset(&stopAndGo);
    sigaddset(&stopAndGo, SIGTSTP);
    sigaddset(&stopAndGo, SIGCONT);
    sigprocmask(SIG_BLOCK, &stopAndGo, &waitMask_);
    forEachHandledSignal([](int sig) {
      if (sig >= NSIG || sigaction(sig, nullptr, &previousActions[sig]) != 0) {
        return;
      }
      if (previousActions[sig].sa_handler != SIG_IGN) {
        setHandler(sig, handlerFor(sig));
      }
    });
  }

  // Leaves with every handled signal held back, so that no handler runs
  // half-way through; a held signal is delivered once the previous handling
  // is back in place.
  ~WaitSignals() {
    sigprocmask(SIG_BLOCK, &handledSignals, nullptr);
    giveBackTerminal();
    forEachHandledSignal([](int sig) {
      if (sig < NSIG) sigaction(sig, &previousActions[sig], nullptr);
    });
    sigprocmask(SIG_SETMASK, &waitMask_, nullptr);
  }

  WaitSignals(const WaitSignals&) = delete;
  WaitSignals& operator=(const WaitSignals&) = delete;

  // The signal mask while the wait sleeps: the program's own.
  const sigset_t& waitMask() const { return waitMask_; }

 private:
  sigset_t waitMask_;
};

// Puts the terminal in key mode: no echo, no line editing, signal keys on.
// After a Ctrl+Z it reads the settings afresh, since the user may have
// changed them meanwhile. An interrupted call is made again. Returns false
// when the terminal refuses, as it does after a hang-up.
bool takeTerminal(int fd) {
  if (!keyModeOn) {
    int read;
    while ((read = tcgetattr(fd, &savedMode)) != 0 && errno == EINTR) {
    }
    if (read != 0) return false;
  }
  struct termios keyMode = savedMode;
  keyMode.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
  keyMode.c_lflag |= ISIG;
  keyMode.c_cc[VMIN] = 1;
  keyMode.c_cc[VTIME] = 0;
  keyModeOn = true;
  // TCSANOW keeps a key typed ahead: it releases this pause at once.
  int set;
  while ((set = tcsetattr(fd, TCSANOW, &keyMode)) != 0 && errno == EINTR) {
  }
  return set == 0;
}

// A job in the background that needs the terminal stops, as the system
// stops one that reads it or changes its settings, so that the shell tells
// the user; fg continues it. The system itself decides: setting the
// terminal's own settings again stops the job, or fails with EIO where no
// shell could continue it (an orphaned process group, left behind by
// sh -c 'numora /p &'). Returns false when the job cannot wait for the
// terminal that way: then, or with SIGTTOU ignored or held back, nothing
// would ever bring it back to the foreground.
bool stopForTerminal(int fd, const sigset_t& waitMask) {
  struct sigaction action;
  if (sigaction(SIGTTOU, nullptr, &action) != 0 ||
      action.sa_handler != SIG_DFL || sigismember(&waitMask, SIGTTOU)) {
    return false;
  }
  struct termios now;
  if (tcgetattr(fd, &now) != 0) return false;
  // SIGCONT comes through, so that its handler ends the call once the job
  // is continued; made again by the system, the call would stop a job
  // continued in the background (bg) once more.
  sigset_t held;
  sigprocmask(SIG_SETMASK, &waitMask, &held);
  const int set = tcsetattr(fd, TCSANOW, &now);
  const int error = errno;
  sigprocmask(SIG_SETMASK, &held, nullptr);
  return set == 0 || error == EINTR;
}

// The terminal's bytes for the rest of a key. The descriptor does not
// block, so a byte that another reader of the terminal took first (a pager
// in the same pipeline) costs a short wait, never a hang with Ctrl+Z held
// back.
class TerminalBytes : public TimedBytes {
 public:
  explicit TerminalBytes(int fd) : fd_(fd) {}

  int next(int timeoutMs) override {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline =
        Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
      unsigned char byte;
      const ssize_t n = read(fd_, &byte, 1);
      if (n == 1) return byte;
      if (n == 0 || (errno != EAGAIN && errno != EINTR)) return -1;
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - Clock::now());
      if (left.count() <= 0) return -1;
      struct pollfd p = {fd_, POLLIN, 0};
      if (poll(&p, 1, static_cast<int>(left.count())) < 0 && errno != EINTR) {
        return -1;
      }
    }
  }

 private:
  int fd_;
};

// What became of a look for a key on a terminal that said it had one.
enum class KeyRead {
  kTaken,  // a key, all of its bytes taken
  kGone,   // another reader took the byte first: wait on
  kEnd,    // hang-up or error: no key will come
};

KeyRead readKey(int fd) {
  unsigned char first;
  const ssize_t n = read(fd, &first, 1);
  if (n < 0 && (errno == EAGAIN || errno == EINTR)) return KeyRead::kGone;
  if (n != 1) return KeyRead::kEnd;
  TerminalBytes rest(fd);
  takeRestOfKey(first, rest);
  return KeyRead::kTaken;
}

// The user's terminal as a one-key keyboard: the process's controlling
// terminal, whatever standard input is, so that a pause works with input
// redirected. A terminal that is not the controlling one (setsid numora
// /p) is not the program's to take, and with none at all it never waits.
//
// While it waits the terminal neither echoes nor waits for Enter, but keeps
// its signal keys. Its settings come back after the key, and also when a
// signal ends or stops the program during the wait. The wait takes the
// terminal only while the program is in the foreground. A job that reaches
// the pause in the background stops until fg; continued in the background
// instead (bg), it waits there, without the terminal, until fg. A job that
// no shell could continue does not wait, and the draws go on.
class TerminalKeyboard : public Keyboard {
 public:
  TerminalKeyboard() = default;
  ~TerminalKeyboard() override;
  TerminalKeyboard(const TerminalKeyboard&) = delete;
  TerminalKeyboard& operator=(const TerminalKeyboard&) = delete;

  void waitForKey() override;

 private:
  // The descriptor to read, opened on first use; -1 when there is none.
  int terminal();

  static constexpr int kNotLookedFor = -2;
  int fd_ = kNotLookedFor;
};

}  // namespace

TerminalKeyboard::~TerminalKeyboard() {
  if (fd_ >= 0) close(fd_);
}

int TerminalKeyboard::terminal() {
  if (fd_ != kNotLookedFor) return fd_;
  // An open file description of its own, so that its reads need not block
  // without changing standard input, which the shell shares. It opens only
  // for a process that has a controlling terminal.
  fd_ = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
  if (fd_ < 0) return fd_ = -1;
  // Were a standard stream closed, the terminal would take its number and
  // the program's output would go to it; keep it above them.
  if (fd_ <= STDERR_FILENO) {
    const int high = fcntl(fd_, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    close(fd_);
    fd_ = high;
  }
  return fd_;
}

void TerminalKeyboard::waitForKey() {
  const int fd = terminal();
  if (fd < 0) return;
  const WaitSignals signals(fd);
  // Only the first look may stop the job: one that was continued in the
  // background (bg) waits there, without the terminal, until fg. Unless its
  // parent has gone meanwhile: a shell that exits leaves its jobs orphaned
  // without a word, and the job looks again whether it could still be
  // brought back.
  bool firstLook = true;
  pid_t parent = getppid();
  for (;;) {
    const bool foreground = inForeground(fd);
    if (foreground) {
      if (!takeTerminal(fd)) return;
    } else if (tcgetsid(fd) != getsid(0)) {
      return;  // no longer the controlling terminal: a hang-up
    } else if (firstLook || getppid() != parent) {
      firstLook = false;
      parent = getppid();
      if (!stopForTerminal(fd, signals.waitMask())) return;
      continue;
    }
    firstLook = false;
    // In the background only a hang-up can end the wait, reported whatever
    // the events asked for; the keys the user types are the shell's.
    struct pollfd p = {fd, static_cast<short>(foreground ? POLLIN : 0), 0};
    const int ready = ppoll(&p, 1, foreground ? nullptr : &kForegroundCheck,
                            &signals.waitMask());
    // Stopped, continued, or time to look again.
    if ((ready < 0 && errno == EINTR) || ready == 0) continue;
    if (ready > 0 && (p.revents & POLLIN) != 0 &&
        readKey(fd) == KeyRead::kGone) {
      continue;
    }
    return;
  }
}

std::unique_ptr<Keyboard> consoleKeyboard() {
  return std::make_unique<TerminalKeyboard>();
}

}  // namespace numora

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <iterator>
#include <memory>

#include "platform/console_keyboard.h"

namespace numora {
namespace {

// How long the rest of a multi-byte key may take to arrive after its first
// byte. Terminals send a whole sequence at once; over a slow link it may
// come in pieces, but a person cannot press two keys within this time.
constexpr int kSequenceGapMs = 50;
// An escape sequence longer than this is not a key any terminal sends.
constexpr int kMaxSequenceBytes = 32;

// What the signal handlers need while a wait is on. Written only while the
// handlers are not installed, read only by them.
int waitFd = -1;
struct termios savedMode;  // the terminal's settings before the wait
struct termios keyMode;    // no echo, no line editing, signals on

// The signals handled during a wait: SIGTSTP and SIGCONT for stopping and
// going on, the others because they end the program.
constexpr int kHandledSignals[] = {SIGTSTP, SIGCONT, SIGINT,
                                   SIGTERM, SIGHUP,  SIGQUIT};

// Every handler runs with all of these blocked, so that two handlers never
// race over the terminal's settings.
sigset_t handledSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (int s : kHandledSignals) sigaddset(&set, s);
  return set;
}

// Plain sigaction, which unlike signal() may be called from a handler.
void setHandler(int sig, void (*handler)(int)) {
  struct sigaction action = {};
  action.sa_handler = handler;
  action.sa_mask = handledSignals();
  sigaction(sig, &action, nullptr);
}

// A signal that ends the program: give the terminal back, then die of the
// same signal so the parent sees the usual status.
void onEndingSignal(int sig) {
  tcsetattr(waitFd, TCSANOW, &savedMode);
  setHandler(sig, SIG_DFL);
  raise(sig);  // delivered as soon as the handler returns
}

// Ctrl+Z: give the terminal back and stop; on SIGCONT take it again.
void onStopSignal(int) {
  const int savedErrno = errno;
  tcsetattr(waitFd, TCSANOW, &savedMode);
  setHandler(SIGTSTP, SIG_DFL);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  // Stops here until the shell continues us. In an orphaned process group,
  // where no shell could, the system drops the signal and the wait goes on.
  raise(SIGTSTP);
  setHandler(SIGTSTP, onStopSignal);
  tcsetattr(waitFd, TCSANOW, &keyMode);
  errno = savedErrno;
}

// Going on after a stop that could not be caught (SIGSTOP, or a read from
// the background): the shell gave the terminal its own settings meanwhile.
void onContinueSignal(int) {
  const int savedErrno = errno;
  tcsetattr(waitFd, TCSANOW, &keyMode);
  errno = savedErrno;
}

using Handler = void (*)(int);

Handler handlerFor(int sig) {
  if (sig == SIGTSTP) return onStopSignal;
  if (sig == SIGCONT) return onContinueSignal;
  return onEndingSignal;
}

// The terminal in key mode, with handlers that give it back should a
// signal end or stop the program meanwhile. Handlers are installed only
// for the signals the user has not chosen to ignore.
class KeyMode {
 public:
  explicit KeyMode(int fd) {
    waitFd = fd;
    for (size_t i = 0; i < std::size(kHandledSignals); ++i) {
      const int sig = kHandledSignals[i];
      sigaction(sig, nullptr, &previous_[i]);
      if (previous_[i].sa_handler != SIG_IGN) setHandler(sig, handlerFor(sig));
    }
    // TCSANOW keeps a key typed ahead: it releases this pause at once.
    on_ = tcsetattr(fd, TCSANOW, &keyMode) == 0;
  }

  // Leaves with the handled signals held back: a Ctrl+Z or SIGCONT arriving
  // now would otherwise put key mode back after the terminal was restored.
  // A held signal is delivered once the previous handling is back in place.
  ~KeyMode() {
    const sigset_t handled = handledSignals();
    sigset_t mask;
    sigprocmask(SIG_BLOCK, &handled, &mask);
    tcsetattr(waitFd, TCSANOW, &savedMode);
    for (size_t i = 0; i < std::size(kHandledSignals); ++i) {
      sigaction(kHandledSignals[i], &previous_[i], nullptr);
    }
    sigprocmask(SIG_SETMASK, &mask, nullptr);
  }

  KeyMode(const KeyMode&) = delete;
  KeyMode& operator=(const KeyMode&) = delete;

  bool on() const { return on_; }

 private:
  struct sigaction previous_[std::size(kHandledSignals)];
  bool on_ = false;
};

// Reads one byte, waiting at most timeoutMs (-1: for ever). Returns false on
// timeout, end of file or error; interruptions by signals are resumed.
bool readByte(int fd, int timeoutMs, unsigned char* byte) {
  for (;;) {
    struct pollfd p = {fd, POLLIN, 0};
    const int ready = poll(&p, 1, timeoutMs);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    const ssize_t n = read(fd, byte, 1);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    return n == 1;
  }
}

// Swallows the continuation bytes of a UTF-8 character.
void skipUtf8Continuation(int fd, unsigned char lead) {
  const int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  unsigned char b;
  for (int i = 0; i < more && readByte(fd, kSequenceGapMs, &b); ++i) {
  }
}

// Swallows the rest of a key whose first byte was ESC: a CSI sequence
// (ESC [ ... final byte), an SS3 sequence (ESC O x), or Alt plus a key.
// A lone ESC is the Escape key itself.
void skipEscapeSequence(int fd) {
  unsigned char b;
  if (!readByte(fd, kSequenceGapMs, &b)) return;
  if (b == 'O') {
    readByte(fd, kSequenceGapMs, &b);
    return;
  }
  if (b >= 0xC0) {  // Alt plus a character of several bytes
    skipUtf8Continuation(fd, b);
    return;
  }
  if (b != '[') return;
  // The Linux console sends its function keys as ESC [ [ letter.
  for (int i = 0; i < kMaxSequenceBytes; ++i) {
    if (!readByte(fd, kSequenceGapMs, &b)) return;
    if (b >= 0x40 && b <= 0x7E && !(i == 0 && b == '[')) return;
  }
}

void readKey(int fd) {
  unsigned char first;
  if (!readByte(fd, -1, &first)) return;  // hang-up: nothing to wait for
  if (first == 0x1B) {
    skipEscapeSequence(fd);
  } else {
    skipUtf8Continuation(fd, first);
  }
}

// The user's terminal as a one-key keyboard. It reads standard input when
// that is a terminal, else the controlling terminal, so that a pause works
// with input redirected; with no terminal at all it never waits.
//
// While it waits the terminal neither echoes nor waits for Enter, but keeps
// its signal keys. Its settings come back after the key, and also when a
// signal ends or stops the program during the wait; on SIGCONT, whatever
// stopped it, the wait takes the terminal again and goes on.
class TerminalKeyboard : public Keyboard {
 public:
  TerminalKeyboard() = default;
  ~TerminalKeyboard() override;
  TerminalKeyboard(const TerminalKeyboard&) = delete;
  TerminalKeyboard& operator=(const TerminalKeyboard&) = delete;

  void waitForKey() override;

 private:
  // The descriptor to read, found on first use; -1 when there is none.
  int terminal();

  static constexpr int kNotLookedFor = -2;
  int fd_ = kNotLookedFor;
  bool ownsFd_ = false;  // opened here, so closed here
};

}  // namespace

TerminalKeyboard::~TerminalKeyboard() {
  if (ownsFd_) close(fd_);
}

int TerminalKeyboard::terminal() {
  if (fd_ != kNotLookedFor) return fd_;
  if (isatty(STDIN_FILENO)) {
    fd_ = STDIN_FILENO;
    return fd_;
  }
  fd_ = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd_ < 0) return fd_ = -1;
  ownsFd_ = true;
  // Were a standard stream closed, the terminal would take its number and
  // the program's output would go to it; keep it above them.
  if (fd_ <= STDERR_FILENO) {
    const int high = fcntl(fd_, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    close(fd_);
    fd_ = high;
    ownsFd_ = high >= 0;
  }
  return fd_;
}

void TerminalKeyboard::waitForKey() {
  const int fd = terminal();
  if (fd < 0 || tcgetattr(fd, &savedMode) != 0) return;
  keyMode = savedMode;
  keyMode.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
  keyMode.c_lflag |= ISIG;
  keyMode.c_cc[VMIN] = 1;
  keyMode.c_cc[VTIME] = 0;
  const KeyMode mode(fd);
  if (mode.on()) readKey(fd);
}

std::unique_ptr<Keyboard> consoleKeyboard() {
  return std::make_unique<TerminalKeyboard>();
}

}  // namespace numora

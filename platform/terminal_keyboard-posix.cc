#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <iterator>

#include "platform/terminal_keyboard.h"

namespace numora {
namespace {

// How long the rest of a multi-byte key may take to arrive after its first
// byte. Terminals send a whole sequence at once; over a slow link it may
// come in pieces, but a person cannot press two keys within this time.
constexpr int kSequenceGapMs = 50;
// An escape sequence longer than this is not a key any terminal sends.
constexpr int kMaxSequenceBytes = 32;

// What the signal handlers need while a wait is on. Written only while the
// handled signals are not yet installed, read only by the handlers.
int waitFd = -1;
struct termios savedMode;  // the terminal's settings before the wait
struct termios keyMode;    // no echo, no line editing, signals on

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// A signal that ends the program: give the terminal back, then die of the
// same signal so the parent sees the usual status.
void onEndingSignal(int sig) {
  tcsetattr(waitFd, TCSANOW, &savedMode);
  signal(sig, SIG_DFL);
  raise(sig);  // delivered as soon as the handler returns
}

// Ctrl+Z: give the terminal back and stop; on SIGCONT take it again.
void onStopSignal(int) {
  const int savedErrno = errno;
  tcsetattr(waitFd, TCSANOW, &savedMode);
  signal(SIGTSTP, SIG_DFL);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  raise(SIGTSTP);  // stops here until the shell continues us
  signal(SIGTSTP, onStopSignal);
  tcsetattr(waitFd, TCSANOW, &keyMode);
  errno = savedErrno;
}

// Installs the handlers for the signals the user has not chosen to ignore,
// remembering what was there; the destructor puts it all back.
class SignalGuard {
 public:
  SignalGuard() {
    install(SIGTSTP, onStopSignal, &previous_[0]);
    for (size_t i = 0; i < std::size(kEndingSignals); ++i) {
      install(kEndingSignals[i], onEndingSignal, &previous_[i + 1]);
    }
  }
  ~SignalGuard() {
    sigaction(SIGTSTP, &previous_[0], nullptr);
    for (size_t i = 0; i < std::size(kEndingSignals); ++i) {
      sigaction(kEndingSignals[i], &previous_[i + 1], nullptr);
    }
  }

 private:
  static void install(int sig, void (*handler)(int), struct sigaction* old) {
    sigaction(sig, nullptr, old);
    if (old->sa_handler == SIG_IGN) return;
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // Block the other handled signals meanwhile, so two handlers never
    // race over the terminal's settings.
    sigaddset(&action.sa_mask, SIGTSTP);
    for (int s : kEndingSignals) sigaddset(&action.sa_mask, s);
    sigaction(sig, &action, nullptr);
  }

  struct sigaction previous_[1 + std::size(kEndingSignals)];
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
  if (b != '[') return;
  // The Linux console sends its function keys as ESC [ [ letter.
  for (int i = 0; i < kMaxSequenceBytes; ++i) {
    if (!readByte(fd, kSequenceGapMs, &b)) return;
    if (b >= 0x40 && b <= 0x7E && !(i == 0 && b == '[')) return;
  }
}

// Swallows the continuation bytes of a UTF-8 character.
void skipUtf8Continuation(int fd, unsigned char lead) {
  const int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  unsigned char b;
  for (int i = 0; i < more && readByte(fd, kSequenceGapMs, &b); ++i) {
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
  waitFd = fd;
  {
    SignalGuard guard;
    // TCSANOW keeps a key typed ahead: it releases this pause at once.
    if (tcsetattr(fd, TCSANOW, &keyMode) == 0) {
      readKey(fd);
      tcsetattr(fd, TCSANOW, &savedMode);
    }
  }
}

}  // namespace numora

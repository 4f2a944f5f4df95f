#include <windows.h>

#include <errno.h>
#include <io.h>
#include <stdlib.h>

#include <climits>

#include "platform/fd_sink.h"

namespace numora {
namespace {

// The largest count one _write takes (its count is an unsigned int).
constexpr size_t kMaxWrite = INT_MAX;

// The errno value for a failed _write. A reader that went away shows up
// as EPIPE only when Windows reports the pipe broken. A pipe whose reader
// closed its end reports "no data" instead, and a pipe to a program of
// another system (wine's pipes to POSIX programs) "not connected"; the
// runtime turns both into EINVAL. All of them are the event that EPIPE is
// on other systems, and the run treats them alike.
int writeError() {
  switch (_doserrno) {  // Windows' own code, set by the failed _write
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
    case ERROR_PIPE_NOT_CONNECTED:
      return EPIPE;
    default:
      return errno;
  }
}

}  // namespace

int FdSink::write(const char* data, size_t size) {
  while (size > 0) {
    const size_t chunk = size < kMaxWrite ? size : kMaxWrite;
    // In text mode the runtime adds a CR before each LF and reports how
    // many of data's bytes it took.
    const int n = _write(fd_, data, static_cast<unsigned>(chunk));
    if (n < 0) return writeError();
    data += n;
    size -= static_cast<size_t>(n);
  }
  return 0;
}

int FdSink::close() { return _close(fd_) == 0 ? 0 : errno; }

}  // namespace numora

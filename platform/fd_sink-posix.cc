#include <errno.h>
#include <poll.h>
#include <unistd.h>

#include "platform/fd_sink.h"

namespace numora {
namespace {

// Waits until fd takes more data, for a descriptor that another program
// set to non-blocking mode. Returns 0, or the errno value of a failed wait.
int waitUntilWritable(int fd) {
  pollfd ready = {fd, POLLOUT, 0};
  // No time limit: a slow reader is worth waiting for, as with a blocking
  // descriptor. An error or hang-up also ends the wait; the next write
  // then reports it.
  while (poll(&ready, 1, -1) < 0) {
    if (errno != EINTR) return errno;
  }
  return 0;
}

}  // namespace

int FdSink::write(const char* data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd_, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN || errno == EWOULDBLOCK) {
        if (const int error = waitUntilWritable(fd_)) return error;
        continue;
      }
      return errno;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return 0;
}

int FdSink::close() { return ::close(fd_) == 0 ? 0 : errno; }

}  // namespace numora

#include <errno.h>
#include <unistd.h>

#include "platform/fd_sink.h"

namespace numora {

int FdSink::write(const char* data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd_, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return 0;
}

int FdSink::close() { return ::close(fd_) == 0 ? 0 : errno; }

}  // namespace numora

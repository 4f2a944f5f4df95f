#ifndef NUMORA_PLATFORM_FD_SINK_H_
#define NUMORA_PLATFORM_FD_SINK_H_

#include "draw/byte_sink.h"

namespace numora {

// Writes to an open file descriptor: write(2) on POSIX systems, retrying
// short writes and interrupted calls; the C runtime's _write on Windows,
// where the descriptor's text mode turns each LF into CR LF.
class FdSink : public ByteSink {
 public:
  explicit FdSink(int fd) : fd_(fd) {}
  int write(const char* data, size_t size) override;

 private:
  int fd_;
};

}  // namespace numora

#endif  // NUMORA_PLATFORM_FD_SINK_H_
